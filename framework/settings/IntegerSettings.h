#pragma once
// One signed 32-bit number for the content tools.

#include <cstdint>

#include "framework/settings/FrameworkSettings.h"

namespace framework {

class IntegerSettings : public FrameworkSettings {
    HF_TYPE_BODY(IntegerSettings)
public:
    std::int32_t value = 0;

    void ReadFields(const nlohmann::json& fields) override;
};
HF_TYPE(IntegerSettings, "Architecture.Core.Settings.IntegerSettings", HF_BASES(FrameworkSettings),
        .module = "Framework")

} // namespace framework
