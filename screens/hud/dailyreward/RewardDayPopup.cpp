#include "screens/hud/dailyreward/RewardDayPopup.h"

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/progression/dailyreward/DailyRewardController.h"
#include "game/progression/dailyreward/DailyRewardEvents.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/widgets/Button.h"
#include "screens/hud/dailyreward/DailyRewardDayCell.h"
#include "screens/hud/meta/CoreControllers.h"
#include "screens/hud/popups/JumpPopupAnimator.h"

namespace game::hud {

void RewardDayPopup::Start() {
    if (platform::Button* b = closeButton.Get())
        b->onClick.AddListener(platform::Delegate<void()>(this, &RewardDayPopup::Close));
    GameCore* core = GameCore::Instance();
    if (!core || !core->Bus()) return;
    core->Bus()->Subscribe<DailyRewardClaimedEvent>(this, &RewardDayPopup::OnClaimed);
    bus_ = core->Bus();
}

void RewardDayPopup::OnDestroy() {
    if (framework::EventManager* bus = bus_.Get())
        bus->Unsubscribe<DailyRewardClaimedEvent>(this, &RewardDayPopup::OnClaimed);
    bus_.Reset();
}

void RewardDayPopup::OnClaimed(const DailyRewardClaimedEvent& e) {
    DailyRewardController* controller = override_ ? override_ : CoreController<DailyRewardController>();
    if (!controller) return;
    const auto& days = controller->Days();
    const std::int32_t index = e.Day - 1;  // the event counts days from 1
    if (index < 0 || static_cast<std::size_t>(index) >= days.size()) return;
    if (platform::GameObject* go = popup.Get()) go->SetActive(true);
    shown_ = true;
    if (platform::GameObject* note = mailNote.Get()) note->SetActive(e.ToMail);
    if (DailyRewardDayCell* c = cell.Get()) c->Set(&days[static_cast<std::size_t>(index)], false);
    if (JumpPopupAnimator* j = jump.Get()) j->Open();
}

void RewardDayPopup::Close() {
    if (!shown_) return;
    shown_ = false;
    platform::WeakRef<RewardDayPopup> self(this);
    auto hide = [self] {
        RewardDayPopup* p = self.Get();
        if (p && !p->shown_)
            if (platform::GameObject* go = p->popup.Get()) go->SetActive(false);
    };
    if (JumpPopupAnimator* j = jump.Get())
        j->Close(hide);
    else
        hide();
}

}  // namespace game::hud
