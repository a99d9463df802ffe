#pragma once
// Bus records of the crafting stations that the quest task kinds count. They
// carry only the fields the tasks read.
// The placed-building record is the crafting layer's (game/crafting/GameEventRecords.h).

#include <cstdint>
#include <string>
#include <utility>

#include "framework/events/IEvent.h"
#include "game/core/events/CraftEvents.h"
#include "game/crafting/GameEventRecords.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

// UpgradeCraftEvent, a station upgraded: game/core/events/CraftEvents.h.


} // namespace game
