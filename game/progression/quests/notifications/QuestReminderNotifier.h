#pragma once
// Delivers the quest reminders: it answers the notifications manager's
// schedule, restore and cancel requests on the device's reminders channel and
// registers what it scheduled. It lives with the game core across scenes;
// once the core's managers are up it asks for the reminders still to come, so
// a device that lost them after a restart gets them again.

#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace framework {
class EventManager;
}

namespace game {

class NotificationsManager;
struct CancelNotificationEvent;
struct NotificationState;
struct RestoreNotificationEvent;
struct ScheduleNotificationEvent;

class QuestReminderNotifier : public platform::Behaviour {
    HF_TYPE_BODY(QuestReminderNotifier)
public:
    static constexpr const char* kChannel = "reminders";

    ~QuestReminderNotifier() override;

    bool HasRestored() const { return restored_; }

    void OnSchedule(const ScheduleNotificationEvent& event);
    void OnRestore(const RestoreNotificationEvent& event);
    void OnCancel(const CancelNotificationEvent& event);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    // The device's number for it, or -1 when nothing was scheduled.
    std::int32_t Deliver(const NotificationState& notification);
    void Release();

    platform::WeakRef<framework::EventManager> bus_;
    bool restored_ = false;
};
HF_TYPE(QuestReminderNotifier, "Survival.CoreLogic.Notifications.QuestReminderNotifier", HF_BASES(platform::Behaviour),
        .module = "Game")

} // namespace game
