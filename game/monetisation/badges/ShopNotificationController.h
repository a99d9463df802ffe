#pragma once
// Feeds the shop tabs' badges: a category's badge is the number of its lots
// (available or not) that appeared since the player last opened its tab.
// Opening a tab (TabSelectEvent) clears its badge. It also sets the free-box
// badge for the ad placements.

#include <map>
#include <string>

#include "framework/controllers/SceneController.h"
#include "game/monetisation/badges/ShopNotificationModel.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class NotificationController;
class PurchaseController;
struct TabSelectEvent;

class ShopNotificationController : public framework::SceneController<ShopNotificationModel> {
    HF_TYPE_BODY(ShopNotificationController)
public:
    void Inject() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void Initialize() override;

    void SetFreeBoxBadge(bool canShow);
    void OnTabSelect(const TabSelectEvent& event);

    // Seams for tests: the badges and the shop.
    void Use(NotificationController* badges, PurchaseController* purchases);

protected:
    void OnDestroy() override;

private:
    void SetBadge(NotificationType type, std::int32_t value);

    platform::WeakRef<platform::Object> badges_;
    platform::WeakRef<platform::Object> purchases_;
    std::map<std::string, std::int32_t> counts_;
    framework::EventManager* subscribed_ = nullptr;
};
HF_TYPE(ShopNotificationController, "Scripts.Shop.Notifications.ShopNotificationController",
        HF_BASES(framework::SceneController<ShopNotificationModel>), .module = "Game")

} // namespace game
