#pragma once
// The package's settings asset: the default cursor, the distance at which the
// player detects usable triggers, the log level, the number of pooled audio
// sources and the assertion switch. A fresh asset holds the defaults below.

#include <cstdint>

#include "ui/general/CursorIcon.h"
#include "ui/general/TessaryLogger.h"

namespace game::general {

struct GeneralSettings {
    CursorIcon defaultCursor;
    // World units: the player's trigger-detection radius and the range selector's range.
    float triggerUseDistance = 10.0f;
    TessaryLogger::LogLevel logLevel = TessaryLogger::LogLevel::LogVerbose;
    std::int32_t audioSourceCount = 8;
    bool raiseAssertExceptions = false;
};

}  // namespace game::general
