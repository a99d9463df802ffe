/*
 * Derives each shop tab's badge from how many of its lots the player has not yet seen. Initialize
 * counts the lots per category and stores the totals in the model's tabs; selecting a tab then
 * marks that stored total as seen. Results go out through NotificationController, which also
 * updates the parent badges. Inject or Use has to supply both controllers before Initialize, which
 * otherwise does nothing.
 */
#include "game/monetisation/badges/ShopNotificationController.h"

#include "framework/controllers/ControllersManager.h"
#include "framework/events/EventManager.h"
#include "game/monetisation/badges/NotificationController.h"
#include "game/monetisation/shop/PurchaseController.h"
#include "game/monetisation/shop/ShopEvents.h"

namespace game {

void ShopNotificationController::Inject() {
    framework::ControllersManager* controllers = GetControllersManager();
    if (!controllers) return;
    Use(controllers->Get<NotificationController>(), controllers->Get<PurchaseController>());
}

void ShopNotificationController::Use(NotificationController* badges, PurchaseController* purchases) {
    badges_ = badges;
    purchases_ = purchases;
}

void ShopNotificationController::Subscribe() {
    if (subscribed_) return;
    subscribed_ = GetEventManager();
    if (subscribed_) subscribed_->Subscribe<TabSelectEvent>(this, &ShopNotificationController::OnTabSelect);
}

void ShopNotificationController::Unsubscribe() {
    if (subscribed_) subscribed_->Unsubscribe<TabSelectEvent>(this, &ShopNotificationController::OnTabSelect);
    subscribed_ = nullptr;
}

void ShopNotificationController::OnDestroy() { Unsubscribe(); }

void ShopNotificationController::Initialize() {
    auto* purchases = dynamic_cast<PurchaseController*>(purchases_.Get());
    ShopNotificationModel* model = GetModel();
    if (!purchases || !model) return;
    // Emptied first, since a second start would otherwise add the same lots again.
    counts_.clear();
    for (const auto& [id, lot] : purchases->Lots()) ++counts_[lot->Config().Category];
    for (const auto& [name, count] : counts_) {
        ShopTabData& tab = model->GetTab(name);
        tab.Count = count;
        // Lots can disappear between starts. With 5 seen and 3 left, Seen drops to 3 and the badge
        // is 0, not -2; with 3 seen and 5 present it shows 2.
        if (count < tab.Seen) tab.Seen = count;
        SetBadge(tab.Type, tab.Count - tab.Seen);
    }
}

void ShopNotificationController::OnTabSelect(const TabSelectEvent& event) {
    ShopNotificationModel* model = GetModel();
    if (!model) return;
    ShopTabData& tab = model->GetTab(event.Tab);
    // Relies on the Count that Initialize stored; the lots are not counted again here.
    tab.Seen = tab.Count;
    SetBadge(tab.Type, 0);
}

// Kept apart from the seen counts: the badge is a plain 1 or 0, which still adds to the sums of
// its parents.
void ShopNotificationController::SetFreeBoxBadge(bool canShow) { SetBadge(NotificationType::Shop_FreeBox, canShow ? 1 : 0); }

void ShopNotificationController::SetBadge(NotificationType type, std::int32_t value) {
    // Without a badge controller the value is dropped, though the tab's Count and Seen have
    // already been updated.
    if (auto* badges = dynamic_cast<NotificationController*>(badges_.Get())) badges->SetBadge(type, value);
}

} // namespace game
