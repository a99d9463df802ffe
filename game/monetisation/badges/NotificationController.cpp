/*
 * Takes badge counts from the event bus or a direct call and lets SetBadge recurse upward through
 * the hierarchy that the model supplies. Counts live in the model alone, so a parent's sum is
 * right only after its child has been stored. Without a model, reads give 0 and changes are
 * ignored.
 */
#include "game/monetisation/badges/NotificationController.h"

#include <algorithm>
#include <cstdint>

#include "framework/events/EventManager.h"

namespace game {

void NotificationController::Subscribe() {
    if (subscribed_) return;
    // The manager is kept so that Unsubscribe detaches from the same one; a null result leaves the
    // way open for a later call.
    subscribed_ = GetEventManager();
    if (subscribed_) subscribed_->Subscribe<NotificationSetEvent>(this, &NotificationController::OnBadgeEvent);
}

void NotificationController::Unsubscribe() {
    if (subscribed_) subscribed_->Unsubscribe<NotificationSetEvent>(this, &NotificationController::OnBadgeEvent);
    subscribed_ = nullptr;
}

void NotificationController::OnDestroy() { Unsubscribe(); }

void NotificationController::Initialize() {
    NotificationModel* model = GetModel();
    if (!model) return;
    const NotificationHierarchy& config = model->Config();
    // Sums go straight to the model, so listeners hear nothing until every parent is settled.
    for (NotificationType parent : config.ParentsChildrenFirst()) model->SetValue(parent, SumOf(parent));
    for (NotificationType type : config.Types()) badgeChanged_.Invoke(type, model->GetValue(type));
}

std::int32_t NotificationController::GetValue(NotificationType type) const {
    return GetModel() ? GetModel()->GetValue(type) : 0;
}

// Needs a model: both callers check for one first.
std::int32_t NotificationController::SumOf(NotificationType parent) const {
    // Summed wide and clamped, so that huge counts cannot wrap to a negative badge.
    std::int64_t sum = 0;
    for (NotificationType child : GetModel()->Config().DependenciesOf(parent)) sum += GetModel()->GetValue(child);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
}

void NotificationController::SetBadge(NotificationType type, std::int32_t value) {
    NotificationModel* model = GetModel();
    if (!model || model->GetValue(type) == value) return;
    // Listeners run before the store, so GetValue called inside one still returns the old count.
    badgeChanged_.Invoke(type, value);
    model->SetValue(type, value);
    if (type == NotificationType::None) return;
    // With Shop_Best at 2, raising Shop_FreeBox from 0 to 1 sets Shop_Best_And_Ads to 3, and that
    // call then updates Shop_Hud.
    for (NotificationType parent : model->Config().ParentsOf(type)) SetBadge(parent, SumOf(parent));
}

} // namespace game
