#pragma once
// Keeps the badge counts and tells the views. A badge's new count arrives as
// NotificationSetEvent on the bus (or SetBadge); an unchanged count raises
// nothing. A changed one raises BadgeChanged, is stored, and every parent
// badge that sums it is set to the new sum of all its dependencies, and so on
// up. At start the parents are summed again from their children (a save
// written by an older version may hold stale sums) and every badge of the
// hierarchy is announced with its saved value, so views start from it.

#include <cstdint>

#include "framework/controllers/SceneController.h"
#include "game/monetisation/badges/NotificationModel.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class NotificationController : public framework::SceneController<NotificationModel> {
    HF_TYPE_BODY(NotificationController)
public:
    using BadgeListener = platform::Event<NotificationType, std::int32_t>::DelegateType;

    void Subscribe() override;
    void Unsubscribe() override;
    void Initialize() override;

    std::int32_t GetValue(NotificationType type) const;
    void SetBadge(NotificationType type, std::int32_t value);

    void AddBadgeChanged(BadgeListener listener) { badgeChanged_.Add(std::move(listener)); }
    void RemoveBadgeChanged(const BadgeListener& listener) { badgeChanged_.Remove(listener); }
    [[nodiscard]] platform::Connection ConnectBadgeChanged(std::function<void(NotificationType, std::int32_t)> listener) {
        return badgeChanged_.Connect(std::move(listener));
    }

    void OnBadgeEvent(const NotificationSetEvent& event) { SetBadge(event.Type, event.Value); }

protected:
    void OnDestroy() override;

private:
    std::int32_t SumOf(NotificationType parent) const;

    platform::Event<NotificationType, std::int32_t> badgeChanged_{platform::EventErrorPolicy::LogAndContinue};
    framework::EventManager* subscribed_ = nullptr;
};
HF_TYPE(NotificationController, "Scripts.Shop.Notifications.NotificationController",
        HF_BASES(framework::SceneController<NotificationModel>), .module = "Game")

} // namespace game
