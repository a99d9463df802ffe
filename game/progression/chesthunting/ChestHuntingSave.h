#pragma once
// The chest hunting's saved state under "ChestHuntingSave": the event it
// belongs to, its points, the two hint flags, and the saved form of each chest,
// mission and the prize (empty slots are null). The runtime entries are
// rebuilt from these and the document at load.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/progression/chesthunting/ChestHuntingTypes.h"
#include "game/progression/quests/TaskData.h"
#include "platform/codec/Record.h"

namespace game {

struct ChestSave {
    std::int32_t Id = 0;
    ChestStatus Status = ChestStatus::NotReady;
};
HF_RECORD(ChestSave, Id, Status)

struct PrizeSave {
    PrizeStatus status = PrizeStatus::NotReady;
};
HF_RECORD(PrizeSave, status)

struct MissionSave {
    std::int32_t Id = 0;
    game::TaskState TaskState;
    MissionStatus Status = MissionStatus::NotReady;
    std::int64_t ActivateTime = 0;  // Unix ms: the start of the slot the mission was made in
};
HF_RECORD(MissionSave, Id, TaskState, Status, ActivateTime)

struct ChestHuntingSave {
    static constexpr const char* kKey = "ChestHuntingSave";

    std::optional<std::string> EventName;
    bool IsHuntingActive = false;
    std::optional<PrizeSave> Prize;
    std::vector<std::optional<MissionSave>> Missions;
    std::vector<std::optional<ChestSave>> Chests;
    std::int32_t Points = 0;
    std::int32_t MapTutorialCompleted = 0;
    std::int32_t WindowTutorialCompleted = 0;
};
HF_RECORD(ChestHuntingSave, EventName, IsHuntingActive, Prize, Missions, Chests, Points, MapTutorialCompleted,
          WindowTutorialCompleted)

}  // namespace game
