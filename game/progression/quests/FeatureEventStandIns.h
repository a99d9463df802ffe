#pragma once
// Bus records of features not built yet (bunker puzzles, the world map) that
// the quests publish or count. Each carries only what the quests write or
// read, under the name and full type name the owning feature will use. The
// ad records (AdsWatch, AdsCallback) are the ad controller's: AdEvents.h.

#include <cstdint>
#include <string>
#include <utility>

#include "framework/events/IEvent.h"
#include "game/core/events/AdEvents.h"
#include "game/core/events/ConditionEvents.h"
#include "game/core/events/NotificationSetEvent.h"
#include "game/map/locations/LocationEvents.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

// The player found a bunker's password.
struct GetBunkerPasswordEvent : framework::IEvent {
    HF_EVENT_BODY(GetBunkerPasswordEvent)
};
HF_TYPE(GetBunkerPasswordEvent, "Survival.Events.GetBunkerPasswordEvent", HF_BASES(framework::IEvent),
        .module = "Game")

} // namespace game
