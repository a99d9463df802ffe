#pragma once
// A workbench's own record, one JSON text in the preferences store under
// "NewWorkbenchData_" + its station name.

#include <cstdint>
#include <string>

#include "platform/codec/Record.h"

namespace game {

struct WorkbenchSaveData {
    static constexpr const char* kKeyPrefix = "NewWorkbenchData_";

    // The preferences key itself.
    std::string NameWorkbench;
    // The blueprint of the running round; -1 while idle.
    std::int32_t BlueprintId = -1;
    // Start of the running round in whole seconds since 1970 (10 in a new record).
    std::int32_t TimeStartCraft = 10;
    float WorkbenchSpeedFactor = 1.0f;
    std::int32_t WorkbenchLevel = 1;

    // The defaults without a name: what a released window is handed.
    static const WorkbenchSaveData Empty;

    std::string ToJson() const;
    // A text that does not parse throws FormatError or JsonParseError.
    static WorkbenchSaveData FromJson(const std::string& text);
};
HF_RECORD(WorkbenchSaveData, NameWorkbench, BlueprintId, TimeStartCraft, WorkbenchSpeedFactor, WorkbenchLevel)

} // namespace game
