/*
 * Turns a claim event into a visible popup: the event's day is looked up in the controller's days,
 * Show fills the widgets and binds the buttons, and either button ends in Close. The flag shown_
 * ties these together: Show raises it, Close lowers it before the closing animation starts, and
 * the end of that animation reads it again. Widgets are held weakly and tested one by one, so a
 * missing one drops only its own part of the picture.
 */
#include "screens/hud/dailyreward/RewardDayPopup.h"

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerInventoryController.h"
#include "game/items/IItemBase.h"
#include "game/loot/mail/MailBoxStateController.h"
#include "game/progression/dailyreward/DailyRewardController.h"
#include "game/progression/dailyreward/DailyRewardEvents.h"
#include "platform/engine/GameObject.h"
#include "platform/localization/Localize.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/localization/LocalizationParamsManager.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "screens/hud/dailyreward/DailyRewardDayCell.h"
#include "screens/hud/meta/CoreControllers.h"
#include "screens/hud/popups/JumpPopupAnimator.h"

namespace game::hud {

// With no core or bus yet, the popup stays unsubscribed and bus_ stays empty, which OnDestroy
// accepts; Show can still be called directly.
void RewardDayPopup::Start() {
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
    // With seven days, Day 7 reads index 6, while Day 0 (index -1) and Day 8 (index 7) are
    // dropped.
    const std::int32_t index = e.Day - 1;  // the event counts days from 1
    if (index < 0 || static_cast<std::size_t>(index) >= days.size()) return;
    Show(days[static_cast<std::size_t>(index)], e.ToMail);
}

void RewardDayPopup::Show(const DailyRewardDayState& day, bool isMailBox) {
    if (DailyRewardDayCell* c = cell.Get()) {
        c->Set(&day, false);
        // The window's cells fade with their state; the popup's shows the day fully.
        if (auto* group = c->GetGameObject().GetComponent<platform::CanvasGroup>()) group->SetAlpha(1);
    }
    if (platform::GameObject* go = popup.Get()) go->SetActive(true);
    // Raised before the animator opens, so a closing animation left from an earlier show that ends
    // later finds it true and does not hide the new one.
    shown_ = true;
    mailBox_ = isMailBox;
    if (JumpPopupAnimator* j = jump.Get()) j->Open();
    // A show replaces what the buttons did for the one before.
    Unbind();
    if (platform::Button* b = closeButton.Get())
        b->onClick.AddListener(platform::Delegate<void()>(this, &RewardDayPopup::Close));
    if (platform::Button* b = actionButton.Get())
        b->onClick.AddListener(platform::Delegate<void()>(this, &RewardDayPopup::Act));
    if (platform::GameObject* note = mailNote.Get()) note->SetActive(isMailBox);
    if (platform::Image* picture = image.Get()) picture->sprite = isMailBox ? mailBoxSprite : inventorySprite;
    if (platform::Localize* text = title.Get()) text->SetTerm(isMailBox ? mailBoxTitleTerm : inventoryTitleTerm);
    if (platform::Localize* text = message.Get()) text->SetTerm(isMailBox ? mailBoxMessageTerm : inventoryMessageTerm);
    // The parameter receives a localization term, not the name itself: item 12 gives
    // "Items_Name/Item_12". A day without an item skips this.
    if (platform::LocalizationParamsManager* name = itemName.Get(); name && day.Reward.Item)
        name->SetParameterValue(kItemNameParameter, "Items_Name/Item_" + std::to_string(day.Reward.Item->ID()), true,
                                true);
}

void RewardDayPopup::Act() {
    if (!shown_) return;
    if (mailBox_) {
        Close();
        if (auto* mail = CoreController<MailBoxStateController>()) mail->RaiseChanged();
        return;
    }
    // The inventory opens before the popup closes; with no manager the press still closes the
    // popup.
    GameManager* manager = GameManager::Instance();
    if (GameManagerInventoryController* windows = manager ? manager->InventoryController() : nullptr)
        windows->ShowInventoryWindows();
    Close();
}

void RewardDayPopup::Unbind() {
    if (platform::Button* b = closeButton.Get()) b->onClick.RemoveAllListeners();
    if (platform::Button* b = actionButton.Get()) b->onClick.RemoveAllListeners();
}

void RewardDayPopup::Close() {
    // A repeated call stops here, so the closing animation starts once per show.
    if (!shown_) return;
    shown_ = false;
    Unbind();
    // The animation may finish after the popup is destroyed, hence the weak reference instead of
    // this.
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
