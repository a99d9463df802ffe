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

// The numbered milestones of the tutorials, published on the bus as
// TutorialStepEvent and stored as their integers: 1 to 43 are the first-game
// bunker and the way home, the later ones the home's own tutorials.
enum class TutorialStep : std::int32_t {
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
