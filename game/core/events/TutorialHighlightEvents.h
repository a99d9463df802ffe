#pragma once
// What the looting tips send to the tutorial's highlight layer: one request
// with its target rectangles and one record per highlight, and the signal of a
// take-all press during the tutorial.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/events/IEvent.h"
#include "platform/engine/math/Vector2.h"
#include "platform/runtime/TypeInfo.h"

namespace platform {
class RectTransform;
}

namespace game {

// Tutorial step codes the loot window and the rate popup use.
enum class TutorialStep : std::int32_t {
    Undefined = 0,
    TipTakeAllFirstInteractionStart = 10,
    TipTakeAllFirstInteractionEnd = 11,
    TipCloseLootingStart = 13,
    TipCloseLootingEnd = 14,
    LootingFinished1 = 15,
    TipTakeAllMinimapStart = 30,
    TipTakeAllMinimapEnd = 31,
    TipTakeAllLockerStart = 37,
    TipTakeAllLockerEnd = 38,
    LootingLockerFinished = 40,
    RatingWindowInteraction = 86,
};

struct HighlightArgs {
    bool textHidden = false;
    platform::Vector2 arrowPosition;
    platform::Vector2 bubblePosition;
    float arrowAngle = 0.0f;
    std::string message;
    platform::Vector2 bubblePivot;
    bool handShown = false;
    platform::Vector2 handPosition;
    float handAngle = 0.0f;
    TutorialStep startStep = TutorialStep::Undefined;
    TutorialStep endStep = TutorialStep::Undefined;
};

// A request for a mini-tutorial: the highlight layer queues it and plays it
// after its delay; the loot window's tips ask in the older style.
struct ShowMiniTutorialEvent : framework::IEvent {
    HF_EVENT_BODY(ShowMiniTutorialEvent)
    std::vector<const platform::RectTransform*> targets;
    std::vector<HighlightArgs> highlights;
    bool obsoleteMode = false;
    float delay = 0.0f;
};
HF_TYPE(ShowMiniTutorialEvent, "Survival.Tutorial.ShowMiniTutorialEvent", HF_BASES(framework::IEvent), .module = "Game")

struct TakeAllPressedSignal : framework::IEvent {
    HF_EVENT_BODY(TakeAllPressedSignal)
};
HF_TYPE(TakeAllPressedSignal, "Survival.Tutorial.TakeAllPressedSignal", HF_BASES(framework::IEvent), .module = "Game")

// The HUD's stealth button was pressed (reported while the bunker tutorial runs).
struct StealthPressedSignal : framework::IEvent {
    HF_EVENT_BODY(StealthPressedSignal)
};
HF_TYPE(StealthPressedSignal, "Survival.Tutorial.StealthPressedSignal", HF_BASES(framework::IEvent), .module = "Game")

} // namespace game
