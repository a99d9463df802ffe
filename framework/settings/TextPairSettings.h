#pragma once
// Two texts for the content tools; the first can be read back.

#include <string>

#include "framework/settings/FrameworkSettings.h"

namespace framework {

class TextPairSettings : public FrameworkSettings {
    HF_TYPE_BODY(TextPairSettings)
public:
    const std::string& First() const { return first_; }

    void ReadFields(const nlohmann::json& fields) override;

private:
    std::string first_;
    std::string second_;
};
HF_TYPE(TextPairSettings, "Architecture.Core.Settings.TextPairSettings", HF_BASES(FrameworkSettings),
        .module = "Framework")

} // namespace framework
