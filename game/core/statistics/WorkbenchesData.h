#pragma once
// The saved levels of the workbenches that were upgraded, by workbench
// instance id: {"WorkbenchData": {"<instance id>": {"CraftId": "<kind>", "Level": n}}}.

#include <cstdint>
#include <map>
#include <string>

#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct WorkbenchRecord {
    // The kind of workbench (its craft id), which quest tasks name.
    std::string CraftId;
    std::int32_t Level = 0;
    bool operator==(const WorkbenchRecord&) const = default;
};
HF_RECORD(WorkbenchRecord, CraftId, Level)

struct WorkbenchesData {
    std::map<std::string, WorkbenchRecord> WorkbenchData;
};
HF_RECORD(WorkbenchesData, WorkbenchData)
HF_TYPE(WorkbenchesData, "Survival.Crafting.Statistics.WorkbenchesData", HF_NO_BASES,
        .module = "Game")

} // namespace game
