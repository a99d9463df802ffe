#pragma once
// The start and the result of a show of an ad, published by the game's ad
// controller (game/monetisation/placements/AdDebugger.h) and heard by the
// shop, the placements and the quest tasks.
#include <string>
#include <utility>

#include "framework/events/IEvent.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

// The outcome of a placement ad: the ad placement id, the result's name
// ("Skipped", "Failed", "Finished"), whether it finished, whether ads were off,
// and the source (the placement type's name; empty when none was given).
struct AdsCallback : framework::IEvent {
    HF_EVENT_BODY(AdsCallback)
    AdsCallback(std::string placementId = {}, std::string result = {}, bool finished = false, bool isAdDisabled = false,
                std::string source = {})
        : PlacementId(std::move(placementId)), Result(std::move(result)), Finished(finished),
          IsAdDisabled(isAdDisabled), Source(std::move(source)) {}
    std::string PlacementId;
    std::string Result;
    bool Finished;
    bool IsAdDisabled;
    std::string Source;
};
HF_TYPE(AdsCallback, "Scripts.Ads.AdsCallback", HF_BASES(framework::IEvent), .module = "Game")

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
