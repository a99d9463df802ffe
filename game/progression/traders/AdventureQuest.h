#pragma once
// One of the adventurer's delivery quests: where it sends the player (the
// title is "Destinations_Name/" + key), the plot status it sets while it runs,
// the blueprint whose required items the player brings and whose results the
// player gets, and how long the player has, in seconds.

#include <cstdint>
#include <string>

#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct AdventureQuest {
    std::string destination;
    std::int32_t plotStatus = 0;
    std::int32_t BlueprintId = 0;
    std::int32_t duration = 1200;
};
HF_RECORD(AdventureQuest, destination, plotStatus, BlueprintId, duration)

} // namespace game
