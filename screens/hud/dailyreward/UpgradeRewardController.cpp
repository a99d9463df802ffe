/*
 * Fills two cells from one day's reward options and animates them in and out, with shown_ telling
 * a late closing animation whether it may still hide the object.
 */
#include "screens/hud/dailyreward/UpgradeRewardController.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/widgets/Button.h"
#include "screens/hud/dailyreward/DailyRewardDayCell.h"
#include "screens/hud/popups/JumpPopupAnimator.h"

namespace game::hud {

void UpgradeRewardController::Awake() {
    if (platform::Button* b = closeButton.Get())
        b->onClick.AddListener(platform::Delegate<void()>(this, &UpgradeRewardController::Close));
}

void UpgradeRewardController::Show(const DailyRewardDayState& day) {
    GetGameObject().SetActive(true);
    shown_ = true;
    auto fill = [&day](const platform::WeakRef<DailyRewardDayCell>& cell, std::size_t option) {
        DailyRewardDayCell* c = cell.Get();
        if (!c || option >= day.Rewards.size()) return;
        // The cell displays the single Reward field, so each option is put there in a copy,
        // leaving the caller's day unchanged. The copy lives only until fill returns.
        DailyRewardDayState shown = day;
        shown.Reward = day.Rewards[option];
        c->Set(&shown, false);
    };
    fill(baseCell, 0);
    fill(upgradedCell, 1);
    if (JumpPopupAnimator* j = jump.Get()) j->Open();
}

void UpgradeRewardController::Close() {
    if (!shown_) return;
    shown_ = false;
    platform::WeakRef<UpgradeRewardController> self(this);
    if (JumpPopupAnimator* j = jump.Get())
        j->Close([self] {
            // A Show during the closing animation raises shown_ again, and the object then stays
            // active.
            if (UpgradeRewardController* p = self.Get(); p && !p->shown_) p->GetGameObject().SetActive(false);
        });
    else
        GetGameObject().SetActive(false);
}

}  // namespace game::hud
