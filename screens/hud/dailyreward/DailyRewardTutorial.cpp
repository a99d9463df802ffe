/*
 * Walks the player through the daily reward window with a series of bubbles. Start connects to the
 * highlight's Closed event and launches Walk, a routine that shows one step at a time. The two
 * meet in closedMark_: the event sets it, and Walk waits for it, then clears it before the next
 * step. Each showing and closing is published on the core bus as a step code.
 */
#include "screens/hud/dailyreward/DailyRewardTutorial.h"

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/core/events/GameEvents.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Routine.h"
#include "platform/ui/RectTransform.h"
#include "screens/hud/tutorial/TutorialHighlight.h"

namespace game::hud {
namespace {
DailyRewardTutorialStep Step(platform::Vector2 arrow, platform::Vector2 bubble, float angle, const char* key,
                             platform::Vector2 pivot, TutorialStepId shown, TutorialStepId closed) {
    TutorialBubbleArgs args;
    args.ArrowPosition = arrow;
    args.TextPosition = bubble;
    args.ArrowAngle = angle;
    args.TextKey = key;
    args.TextPanelPivot = pivot;
    // Filled by position, so the order must match the fields of DailyRewardTutorialStep.
    return {args, shown, closed};
}
void Announce(TutorialStepId code) {
    // Without a core or a bus the code is dropped and the walk goes on.
    if (GameCore* core = GameCore::Instance(); core && core->Bus()) core->Bus()->Publish(TutorialStepEvent(code));
}
}  // namespace

const std::vector<DailyRewardTutorialStep>& DailyRewardTutorial::Steps() {
    // Built on the first call and kept for the rest of the program, so Walk can hold a reference
    // to it across its waits.
    static const std::vector<DailyRewardTutorialStep> steps = {
        Step({-255, 0}, {-400, 150}, 0, "DailyReward_Popup/Daily_Tutorial_Info_1", {0.5f, 0.5f}, TutorialStepId::TipDailyRewardStart,
             TutorialStepId::TipDailyRewardEnd),
        Step({150, 15}, {400, 300}, -90, "DailyReward_Popup/Daily_Tutorial_Info_2", {0.5f, 1}, TutorialStepId::TipTillNextRewardStart,
             TutorialStepId::TipTillNextRewardEnd),
        Step({255, -26}, {550, 390}, 180, "DailyReward_Popup/Daily_Tutorial_Info_3", {0.5f, 1}, TutorialStepId::TipCloseButtonStart,
             TutorialStepId::TipCloseButtonEnd),
        Step({-224, 15}, {-520, 280}, -90, "DailyReward_Popup/Daily_Tutorial_Info_4", {0.5f, 1}, TutorialStepId::TipInfoButtonStart,
             TutorialStepId::TipInfoButtonEnd),
    };
    return steps;
}

void DailyRewardTutorial::Start() {
    if (!tutorialEnabled) return;
    if (TutorialHighlight* h = highlight.Get()) {
        // The highlight is a separate object that may outlive this one, so its callback holds the
        // tutorial weakly.
        platform::WeakRef<DailyRewardTutorial> self(this);
        closed_ = h->Closed.Connect([self] {
            if (DailyRewardTutorial* t = self.Get()) t->closedMark_ = true;
        });
    }
    GetGameObject().SetActive(true);
    // The blocker stays off until Walk has passed its first frame.
    if (platform::GameObject* b = blocker.Get()) b->SetActive(false);
    StartRoutine(Walk());
}

// After this, closes of the highlight no longer set the mark.
void DailyRewardTutorial::OnDisable() { closed_.Disconnect(); }

platform::Routine DailyRewardTutorial::Walk() {
    // The routine dies with this component, so `this` is alive at every resume.
    if (TutorialHighlight* h = highlight.Get()) h->GetGameObject().SetActive(true);
    // Gives the highlight, just activated, one frame before it is asked to show a target.
    co_await platform::NextFrame();
    if (platform::GameObject* b = blocker.Get()) b->SetActive(true);
    const auto& steps = Steps();
    // The shorter list sets the length: two targets in the scene play the first two steps only.
    for (std::size_t i = 0; i < targets.size() && i < steps.size(); ++i) {
        TutorialHighlight* h = highlight.Get();
        platform::RectTransform* target = targets[i].Get();
        // A missing highlight or target ends the whole walk instead of skipping one step; the
        // clean-up below the loop still runs.
        if (!h || !target) break;
        h->ShowOnTarget(*target, steps[i].args);
        Announce(steps[i].shownCode);
        co_await platform::WaitUntil([this] { return closedMark_; });
        Announce(steps[i].closedCode);
        // Left set, it would let the next step's wait finish at once.
        closedMark_ = false;
    }
    // Reached after the last step and after an early break alike, so the blocker does not stay on
    // over the window.
    if (TutorialHighlight* h = highlight.Get()) h->GetGameObject().SetActive(false);
    if (platform::GameObject* b = blocker.Get()) b->SetActive(false);
}

}  // namespace game::hud
