#pragma once
// The popup that shows the day just claimed: its cell, and a line when the
// reward went to the mail because the bag was full. It listens to the streak's
// claims from its start until destroyed, jumps in, and closes on its button.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Button;
class GameObject;
}

namespace framework {
class EventManager;
}

namespace game {
class DailyRewardController;
struct DailyRewardClaimedEvent;
}

namespace game::hud {

class DailyRewardDayCell;
class JumpPopupAnimator;

class RewardDayPopup : public platform::Behaviour {
    HF_TYPE_BODY(RewardDayPopup)
public:
    platform::WeakRef<platform::GameObject> popup;
    platform::WeakRef<JumpPopupAnimator> jump;
    platform::WeakRef<DailyRewardDayCell> cell;
    platform::WeakRef<platform::GameObject> mailNote;
    platform::WeakRef<platform::Button> closeButton;

    void Close();
    bool IsShown() const { return shown_; }

    void Start() override;
    void OnDestroy() override;

    void SetController(DailyRewardController* controller) { override_ = controller; }

private:
    void OnClaimed(const DailyRewardClaimedEvent& e);
    DailyRewardController* override_ = nullptr;
    platform::WeakRef<framework::EventManager> bus_;
    bool shown_ = false;
};
HF_TYPE(RewardDayPopup, "Survival.UI.DailyReward.RewardDayPopup", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(RewardDayPopup, popup, jump, cell, mailNote, closeButton)

}  // namespace game::hud
