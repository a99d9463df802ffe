#pragma once
// The package's settings asset: the default cursor, the distance at which the
// player detects usable triggers, the log level, the number of pooled audio
// sources and the assertion switch. A fresh asset holds the defaults below;
// the shipped one is content/resources/GeneralSettings.asset.json.

#include <cstdint>

#include "platform/assets/DataAsset.h"
#include "platform/runtime/TypeInfo.h"
#include "ui/general/CursorIcon.h"
#include "ui/general/TessaryLogger.h"

namespace game::general {

class GeneralSettings : public platform::DataAsset {
    HF_TYPE_BODY(GeneralSettings)
public:
    CursorIcon defaultCursor;
    // World units: the player's trigger-detection radius and the range selector's range.
    float triggerUseDistance = 10.0f;
    TessaryLogger::LogLevel logLevel = TessaryLogger::LogLevel::LogVerbose;
    std::int32_t audioSourceCount = 8;
    bool raiseAssertExceptions = false;

    // Lets the asset database load "Tessary.General.GeneralSettings" files: every field is
    // optional; "defaultCursor" is {"texture": path or null, "hotspot": {"x","y"}, "cursorMode": 0|1}.
    static void RegisterAssetType();
};
HF_TYPE(GeneralSettings, "Tessary.General.GeneralSettings", HF_BASES(platform::DataAsset))

}  // namespace game::general
