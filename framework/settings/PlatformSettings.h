#pragma once
// The target platform of a build, as the content tools name it; empty by
// default.

#include <string>

#include "framework/settings/FrameworkSettings.h"

namespace framework {

class PlatformSettings : public FrameworkSettings {
    HF_TYPE_BODY(PlatformSettings)
public:
    enum class Platform { Android, IOS };

    // A per-platform entry for the tools; it holds nothing yet.
    struct Entry {};

    std::string platformName;

    void ReadFields(const nlohmann::json& fields) override;
};
HF_TYPE(PlatformSettings, "Architecture.Core.Settings.PlatformSettings", HF_BASES(FrameworkSettings),
        .module = "Framework")

} // namespace framework
