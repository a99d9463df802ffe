#pragma once
// A scheduled reminder as the notifications manager keeps it, the manager's
// saved state (reminders by id) and the requests it puts on the bus for the
// component that delivers device notifications.

#include <cstdint>
#include <map>
#include <string>

#include "framework/events/IEvent.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct NotificationState {
    std::int32_t Id = 0;
    // Unix milliseconds at which it fires.
    std::int64_t PushTime = 0;
    std::string Body;
    std::string Title;
    // The quest it reminds of.
    std::string TargetId;
};
HF_RECORD(NotificationState, Id, PushTime, Body, Title, TargetId)
HF_TYPE(NotificationState, "Survival.CoreLogic.Notifications.NotificationState", HF_NO_BASES, .module = "Game")

struct NotificationManagerState {
    std::map<std::int32_t, NotificationState> Notifications;
};
HF_RECORD(NotificationManagerState, Notifications)
HF_TYPE(NotificationManagerState, "Survival.CoreLogic.Notifications.NotificationManagerState", HF_NO_BASES,
        .module = "Game")

struct ScheduleNotificationEvent : framework::IEvent {
    HF_EVENT_BODY(ScheduleNotificationEvent)
    ScheduleNotificationEvent(NotificationState notification, platform::TimeSpan delay)
        : Notification(std::move(notification)), Delay(delay) {}
    NotificationState Notification;
    platform::TimeSpan Delay;
};
HF_TYPE(ScheduleNotificationEvent, "Survival.CoreLogic.Notifications.ScheduleNotificationEvent",
        HF_BASES(framework::IEvent), .module = "Game")

// A registered reminder still to come, to be set again on the device.
struct RestoreNotificationEvent : framework::IEvent {
    HF_EVENT_BODY(RestoreNotificationEvent)
    RestoreNotificationEvent(NotificationState notification, platform::TimeSpan delay)
        : Notification(std::move(notification)), Delay(delay) {}
    NotificationState Notification;
    platform::TimeSpan Delay;
};
HF_TYPE(RestoreNotificationEvent, "Survival.CoreLogic.Notifications.RestoreNotificationEvent",
        HF_BASES(framework::IEvent), .module = "Game")

struct CancelNotificationEvent : framework::IEvent {
    HF_EVENT_BODY(CancelNotificationEvent)
    explicit CancelNotificationEvent(std::int32_t id) : Id(id) {}
    std::int32_t Id;
};
HF_TYPE(CancelNotificationEvent, "Survival.CoreLogic.Notifications.CancelNotificationEvent",
        HF_BASES(framework::IEvent), .module = "Game")

} // namespace game
