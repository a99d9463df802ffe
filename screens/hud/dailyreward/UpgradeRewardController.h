#pragma once
// The reward-day preview the daily reward window opens from its double button:
// the day's basic reward and its upgraded one in two cells, and the advert
// button that doubles the reward. It jumps in and out; only the window opens it.

#include "game/progression/dailyreward/DailyRewardTypes.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Button;
}

namespace game::hud {

class DailyRewardDayCell;
class JumpPopupAnimator;

class UpgradeRewardController : public platform::Behaviour {
    HF_TYPE_BODY(UpgradeRewardController)
public:
    platform::WeakRef<JumpPopupAnimator> jump;
    platform::WeakRef<DailyRewardDayCell> baseCell;
    platform::WeakRef<DailyRewardDayCell> upgradedCell;
    platform::WeakRef<platform::Button> closeButton;

    // Cell one shows the day's reward 0, cell two its reward 1.
    void Show(const DailyRewardDayState& day);
    void Close();
    bool IsShown() const { return shown_; }

    void Awake() override;

private:
    bool shown_ = false;
};
HF_TYPE(UpgradeRewardController, "Survival.UI.DailyReward.UpgradeRewardController", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(UpgradeRewardController, jump, baseCell, upgradedCell, closeButton)

}  // namespace game::hud
