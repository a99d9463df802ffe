#pragma once
// Bus records of features not built yet (bunker puzzles, rewarded ads, the
// world map) that the quests publish
// or count. Each carries only what the quests write or read, under the name and
// full type name the owning feature will use.

#include <cstdint>
#include <string>
#include <utility>

#include "framework/events/IEvent.h"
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

// A show of an ad started (the ad controller publishes it before anything is
// watched, so Watched is false); the show's result is AdsCallback.
struct AdsWatch : framework::IEvent {
    HF_EVENT_BODY(AdsWatch)
    AdsWatch(std::string placement = {}, std::string adUnit = {}, bool watched = false, bool isAdDisabled = false,
             std::string source = {})
        : Placement(std::move(placement)), AdUnit(std::move(adUnit)), Watched(watched), IsAdDisabled(isAdDisabled),
          Source(std::move(source)) {}
    std::string Placement;
    std::string AdUnit;
    bool Watched;
    bool IsAdDisabled;
    std::string Source;
};
HF_TYPE(AdsWatch, "Survival.Events.AdsWatch", HF_BASES(framework::IEvent), .module = "Game")

} // namespace game
