/*
 * Keeps a badge view in step with the count of one type. The current value is pulled on
 * subscribing and on a type change, and later values are pushed by the controller's change signal.
 * Both paths get the view from the same lookup and do nothing without one.
 */
#include "screens/shop/NotificationUIController.h"

#include "platform/engine/GameObject.h"

namespace game::shop {

void NotificationUIController::ListControllerHandlers(framework::ControllerHandlerList& list) {
    list.Add<NotificationController>(*this);
}

void NotificationUIController::Initialize() {
    framework::UIPanel::Initialize();
    Subscribe();
}

void NotificationUIController::Subscribe() {
    framework::UIPanel::Subscribe();
    NotificationController* badges = GetController();
    // Initialize calls Subscribe too, so this can run more than once; the check keeps it to one
    // connection.
    if (badges && !badge_.Connected())
        badge_ = badges->ConnectBadgeChanged([this](NotificationType changed, std::int32_t value) { OnBadge(changed, value); });
    Repaint();
}

void NotificationUIController::Unsubscribe() {
    framework::UIPanel::Unsubscribe();
    badge_.Disconnect();
}

void NotificationUIController::OnDestroy() { badge_.Disconnect(); }

void NotificationUIController::SetType(NotificationType value) {
    type = value;
    Repaint();
}

void NotificationUIController::Repaint() {
    NotificationController* badges = GetController();
    hud::NotificationView* shown = View();
    if (badges && shown) shown->Repaint(badges->GetValue(type));
}

void NotificationUIController::OnBadge(NotificationType changed, std::int32_t value) {
    if (changed != type) return;
    if (hud::NotificationView* shown = View()) shown->Repaint(value);
}

hud::NotificationView* NotificationUIController::View() {
    // The found view is kept, and searched for again only once the weak reference reads null.
    if (!view.Get()) view = GetGameObject().GetComponentInChildren<hud::NotificationView>(true);
    return view.Get();
}

} // namespace game::shop
