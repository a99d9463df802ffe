#pragma once
// One badge on a HUD button or a shop tab: repaints its view with the count
// of its type when it shows, when its type is set, and on every change of
// that type. The view is taken from its children when not set.

#include <cstdint>

#include "framework/views/IControllerHandler.h"
#include "framework/views/UIPanel.h"
#include "game/monetisation/badges/NotificationController.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "screens/hud/NotificationView.h"

namespace game::shop {

class NotificationUIController : public framework::UIPanel, public framework::IControllerHandler<NotificationController> {
    HF_TYPE_BODY(NotificationUIController)
public:
    NotificationType type = NotificationType::None;
    platform::WeakRef<hud::NotificationView> view;

    void ListControllerHandlers(framework::ControllerHandlerList& list) override;
    void SetType(NotificationType value);
    void Repaint();

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void OnDestroy() override;

private:
    void OnBadge(NotificationType changed, std::int32_t value);
    hud::NotificationView* View();

    platform::Connection badge_;
};
HF_TYPE(NotificationUIController, "Scripts.Shop.Notifications.NotificationUIController", HF_BASES(framework::UIPanel),
        .module = "Game")
HF_RECORD_DERIVED(NotificationUIController, framework::UIPanel, type, view)

} // namespace game::shop
