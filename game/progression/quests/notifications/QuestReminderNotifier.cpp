/*
 * Carries the manager's reminder requests to the device's notification service and reports the
 * numbers it gives back to the manager. Update keeps trying until the manager and the bus exist,
 * then subscribes and asks once for the saved reminders. New and restored reminders both go
 * through Deliver, where a negative result means that nothing was set.
 */
#include "game/progression/quests/notifications/QuestReminderNotifier.h"

#include <exception>

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/progression/quests/notifications/NotificationsManager.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Log.h"
#include "services/core/ServicesManager.h"
#include "services/notifications/NotificationChannelConfig.h"
#include "services/notifications/NotificationService.h"

namespace game {

namespace {

services::NotificationService* Service() {
    services::ServicesManager* manager = services::ServicesManager::Instance();
    return manager ? manager->Get<services::NotificationService>() : nullptr;
}

NotificationsManager* Manager() {
    GameCore* core = GameCore::Instance();
    return core ? core->FindManager<NotificationsManager>() : nullptr;
}

} // namespace

QuestReminderNotifier::~QuestReminderNotifier() { Release(); }

void QuestReminderNotifier::OnDestroy() { Release(); }

// Runs from both OnDestroy and the destructor; the second call finds the reference empty and does
// nothing.
void QuestReminderNotifier::Release() {
    if (framework::EventManager* bus = bus_.Get()) {
        bus->Unsubscribe<ScheduleNotificationEvent>(this, &QuestReminderNotifier::OnSchedule);
        bus->Unsubscribe<RestoreNotificationEvent>(this, &QuestReminderNotifier::OnRestore);
        bus->Unsubscribe<CancelNotificationEvent>(this, &QuestReminderNotifier::OnCancel);
    }
    bus_ = nullptr;
}

void QuestReminderNotifier::Update() {
    // Once bound, each update ends here. If the bus goes away the weak reference empties, and the
    // next update looks for a new one.
    if (bus_.Get()) return;
    GameCore* core = GameCore::Instance();
    NotificationsManager* manager = Manager();
    framework::EventManager* bus = core ? core->Bus() : nullptr;
    if (!manager || !bus) return;
    bus_ = platform::WeakRef<framework::EventManager>(bus);
    bus->Subscribe<ScheduleNotificationEvent>(this, &QuestReminderNotifier::OnSchedule);
    bus->Subscribe<RestoreNotificationEvent>(this, &QuestReminderNotifier::OnRestore);
    bus->Subscribe<CancelNotificationEvent>(this, &QuestReminderNotifier::OnCancel);
    // This has to follow the subscriptions, or OnRestore would miss the requests RestoreAll
    // publishes. The flag stays set, so binding to another bus later does not restore a second
    // time.
    if (!restored_) {
        restored_ = true;
        manager->RestoreAll();
    }
}

std::int32_t QuestReminderNotifier::Deliver(const NotificationState& notification) {
    // The fire time comes from the absolute push time, not from the event's delay, so a late
    // delivery does not shift it.
    const platform::DateTime fire =
        platform::DateTime(platform::UnixMsToTicks(notification.PushTime), platform::DateTimeKind::Utc);
    platform::Log::Info("[Reminders] reminder " + std::to_string(notification.Id) + " for quest '" +
                            notification.TargetId + "' at " + fire.ToString() + ": " + notification.Body,
                        this);
    services::NotificationService* service = Service();
    if (!service) return -1;
    services::NotificationParams params;
    params.title = notification.Title;
    params.text = notification.Body;
    params.fireTime = fire;
    // The device gives its own numbers: the reminder is registered, and
    // later cancelled, under the number it gave.
    try {
        return service->Schedule(kChannel, params);
    } catch (const std::exception& error) {
        // The refusal becomes -1 here, so the exception does not escape through the event handler
        // into the publisher.
        platform::Log::Warning(std::string("[Reminders] the device refused the reminder: ") + error.what(), this);
        return -1;
    }
}

void QuestReminderNotifier::OnSchedule(const ScheduleNotificationEvent& event) {
    const std::int32_t number = Deliver(event.Notification);
    // A reminder the device did not take is not registered, so it is neither saved nor restored
    // later.
    if (number < 0) return;
    // If the manager asked for 14 and the device answered 3, Register stores the reminder as 3,
    // and a later cancel uses 3.
    if (NotificationsManager* manager = Manager()) manager->Register(event.Notification, number);
}

// Set again on the device, the reminder is kept under its new number.
// A device that refuses keeps the reminder registered for the next start.
void QuestReminderNotifier::OnRestore(const RestoreNotificationEvent& event) {
    const std::int32_t number = Deliver(event.Notification);
    NotificationsManager* manager = Manager();
    // An unchanged number means the table entry is already right.
    if (number < 0 || number == event.Notification.Id || !manager) return;
    // The entry moves from the old number to the new one. The event carries its own copy of the
    // reminder, so erasing the old entry does not touch what is registered next.
    manager->Unregister(event.Notification.Id);
    manager->Register(event.Notification, number);
}

void QuestReminderNotifier::OnCancel(const CancelNotificationEvent& event) {
    platform::Log::Info("[Reminders] reminder " + std::to_string(event.Id) + " cancelled", this);
    if (services::NotificationService* service = Service()) service->Cancel(event.Id);
    // The entry is removed even when there is no service to cancel with, so the reminder is not
    // restored at the next start.
    if (NotificationsManager* manager = Manager()) manager->Unregister(event.Id);
}

} // namespace game
