#pragma once
// The tutorials' requests on the bus: the funnel steps, a mini-tutorial with
// its targets and bubbles, a quest pointer tip, the opening and closing of a
// dialogue, and the signals of presses the first game's tutorial waits for.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/TutorAbortToken.h"
#include "platform/codec/Record.h"
#include "platform/runtime/WeakRef.h"

#include "framework/events/IEvent.h"
#include "platform/engine/math/Vector2.h"
#include "platform/runtime/TypeInfo.h"

namespace platform {
class RectTransform;
}

namespace game {

// The numbered milestones of the tutorials, published on the bus as
// TutorialStepEvent and stored as their integers: 1 to 43 are the first-game
// bunker and the way home, the later ones the home's own tutorials (the
// dialogues and tips, the craft window's, the daily reward's and the rating).
// The numbers are what analytics has always received: never renumber one.
enum class TutorialStepId : std::int32_t {
    Undefined = 0,
    GameLaunch = 1,
    CutsceneStart1 = 2,
    CutsceneEnd1 = 3,
    TipJoystickStart = 4,
    TipJoystickEnd = 5,
    ScreenTouch = 6,
    TipFirstInteractionStart = 7,
    TipFirstInteractionEnd = 8,
    LootingMelee = 9,
    TipTakeAllFirstInteractionStart = 10,
    TipTakeAllFirstInteractionEnd = 11,
    TakeAllPressed = 12,
    TipCloseLootingStart = 13,
    TipCloseLootingEnd = 14,
    LootingFinished1 = 15,
    CutsceneStart2 = 16,
    CutsceneEnd2 = 17,
    TipAttackStart = 18,
    TipAttackEnd = 19,
    FloorTipEngageCombat = 20,
    KilledNPC1 = 21,
    KilledNPC2 = 22,
    CutsceneStart3 = 23,
    CutsceneEnd3 = 24,
    TipSneakStart = 25,
    TipSneakEnd = 26,
    SneakButton = 27,
    KilledNPC3 = 28,
    LootingMinimap = 29,
    TipTakeAllMinimapStart = 30,
    TipTakeAllMinimapEnd = 31,
    TakeAllMinimapPressed = 32,
    TipMinimapStart = 33,
    TipMinimapEnd = 34,
    FloorTipKillEnemyLocker = 35,
    LootingLocker = 36,
    TipTakeAllLockerStart = 37,
    TipTakeAllLockerEnd = 38,
    TakeAllLockerPressed = 39,
    LootingLockerFinished = 40,
    FloorTipKillBoss = 41,
    KilledBoss = 42,
    HomeLocationEntered = 43,
    MiaDialogueFinished1 = 44,
    TipQuestIconStart = 45,
    TipQuestIconEnd = 46,
    QuestButtonPress = 47,
    VanSearch = 48,
    TakeAllVan = 49,
    TakeAllVanFinish = 50,
    MiaDialogueFinished2 = 51,
    TipStatusBarsStart = 52,
    TipStatusBarsEnd = 53,
    QuestFinished1 = 54,
    MiaDialogueFinished3 = 55,
    MiaGiftStart = 56,
    MiaGiftEnd = 57,
    QuestFinished2 = 58,
    MiaDialogueFinished4 = 59,
    QuestFinished3 = 60,
    MiaDialogueFinished5 = 61,
    CraftButtonPressed = 62,
    TipPointsStart = 63,
    TipPointsEnd = 64,
    TipRecipesStart = 65,
    TipRecipesEnd = 66,
    TipCraftStart = 67,
    TipCraftEnd = 68,
    TipBeginCraftingStart = 69,
    TipBeginCraftingEnd = 70,
    QuestFinished4 = 71,
    MiaDialogueFinished6 = 72,
    MiaDialogueFinished7 = 73,
    MiaDialogueFinished8 = 74,
    MiaDialogueFinished9 = 75,
    TipDailyRewardStart = 76,
    TipDailyRewardEnd = 77,
    TipTillNextRewardStart = 78,
    TipTillNextRewardEnd = 79,
    TipCloseButtonStart = 80,
    TipCloseButtonEnd = 81,
    TipInfoButtonStart = 82,
    TipInfoButtonEnd = 83,
    TipRewardsIconStart = 84,
    TipRewardsIconEnd = 85,
    RatingWindowInteraction = 86,
};
// The enumeration's older name, still spelled so in some code.
using TutorialStep = TutorialStepId;

// The bubble of one mini-tutorial step: where its text panel, arrow and hand
// sit beside the target, the text's localisation term, and the funnel steps
// reported when the step shows and when it is tapped (Undefined: none; the end
// step is reported only for a step that has a start step).
struct TutorialBubbleArgs {
    bool TextDisabled = false;
    platform::Vector2 ArrowPosition;
    platform::Vector2 TextPosition;
    float ArrowAngle = 0.0f;
    std::string TextKey;
    platform::Vector2 TextPanelPivot;
    bool ShowHand = false;
    platform::Vector2 HandPosition;
    float HandAngle = 0.0f;
    TutorialStepId StartStep = TutorialStepId::Undefined;
    TutorialStepId EndStep = TutorialStepId::Undefined;

    bool IsTextEnabled() const { return !TextDisabled; }
};
HF_RECORD(TutorialBubbleArgs, TextDisabled, ArrowPosition, TextPosition, ArrowAngle, TextKey, TextPanelPivot, ShowHand,
          HandPosition, HandAngle, StartStep, EndStep)

// One step of a mini-tutorial handed over directly: what to highlight and
// its bubble.
struct TutorialStepData {
    platform::WeakRef<platform::RectTransform> Target;
    TutorialBubbleArgs Args;
};
HF_RECORD(TutorialStepData, Target, Args)

// A request for a mini-tutorial: one target per step, in step order, and the
// bubble of each step at the same index (no args: no bubbles). The runner
// queues it per style (obsoleteMode: the older-style controller) and plays it
// after its delay in real seconds, once no dialogue or tip is on screen. The
// targets and the requester are weak: a step whose target died ends the
// request, and a request whose requester died before it started is dropped.
struct ShowMiniTutorialEvent : framework::IEvent {
    HF_EVENT_BODY(ShowMiniTutorialEvent)
    using Callback = std::function<void()>;

    ShowMiniTutorialEvent() = default;
    ShowMiniTutorialEvent(std::vector<platform::WeakRef<platform::RectTransform>> targets_,
                          std::vector<TutorialBubbleArgs> args_, Callback onStarted, Callback onCompleted,
                          std::shared_ptr<TutorAbortToken> token, bool obsolete, float delay_)
        : targets(std::move(targets_)), args(std::move(args_)), onStartedCallback(std::move(onStarted)),
          onCompletedCallback(std::move(onCompleted)), delay(delay_), tutorAbortToken(std::move(token)),
          obsoleteMode(obsolete) {}
    ShowMiniTutorialEvent(std::vector<platform::WeakRef<platform::RectTransform>> targets_,
                          std::vector<TutorialBubbleArgs> args_, Callback onCompleted, bool obsolete, float delay_)
        : ShowMiniTutorialEvent(std::move(targets_), std::move(args_), nullptr, std::move(onCompleted), nullptr,
                                obsolete, delay_) {}

    std::optional<std::vector<platform::WeakRef<platform::RectTransform>>> targets;
    std::optional<std::vector<TutorialBubbleArgs>> args;
    Callback onStartedCallback;
    Callback onCompletedCallback;
    float delay = 0.0f;
    std::shared_ptr<TutorAbortToken> tutorAbortToken;
    bool obsoleteMode = false;
    // Who asked; unset means nobody to outlive.
    platform::WeakRef<platform::Object> requester;

    bool IsEmptyTutorial() const { return !targets.has_value(); }
    bool HasTarget(std::size_t step) const {
        return targets && step < targets->size() && !(*targets)[step].Expired();
    }
    // The bubble of a step; null without args or past their end.
    const TutorialBubbleArgs* ArgsAt(std::size_t step) const {
        return args && step < args->size() ? &(*args)[step] : nullptr;
    }
    bool RequesterGone() const { return requester.Address() != nullptr && requester.Expired(); }
};
HF_TYPE(ShowMiniTutorialEvent, "Survival.Tutorial.ShowMiniTutorialEvent", HF_BASES(framework::IEvent), .module = "Game")

// Something on screen its opener closes when done with it.
class IClosable {
public:
    virtual ~IClosable() = default;
    virtual void Close() = 0;
};

// A quest pointer tip: the tip window is shown at the rectangle, with the
// arrow at the anchor and turned by the angle, once no dialogue or other tip
// is on screen; the callback gets the shown tip to close it.
struct ShowTip : framework::IEvent {
    HF_EVENT_BODY(ShowTip)
    platform::WeakRef<platform::RectTransform> rect;
    std::function<void(IClosable&)> callback;
    platform::Vector2 anchor;
    float angle = 0.0f;
};
HF_TYPE(ShowTip, "Survival.Tutorial.ShowTip", HF_BASES(framework::IEvent), .module = "Game")

// A main-plot dialogue opened and closed on the home screen.
struct OpenDialogueEvent : framework::IEvent {
    HF_EVENT_BODY(OpenDialogueEvent)
};
HF_TYPE(OpenDialogueEvent, "Survival.Tutorial.OpenDialogueEvent", HF_BASES(framework::IEvent), .module = "Game")

struct CloseDialogueEvent : framework::IEvent {
    HF_EVENT_BODY(CloseDialogueEvent)
};
HF_TYPE(CloseDialogueEvent, "Survival.Tutorial.CloseDialogueEvent", HF_BASES(framework::IEvent), .module = "Game")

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
