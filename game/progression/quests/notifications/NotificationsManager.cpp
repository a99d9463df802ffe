/*
 * Turns quest-timer events into schedule and cancel requests on the bus, and keeps the saved table
 * of registered reminders. Scheduling does not touch the table: an entry is added by Register,
 * under the number its caller gives, and leaves through Unregister or, once overdue, at start-up.
 * That number can differ from the one computed here, so cancelling searches the table by quest.
 * RestoreAll sends the remaining entries out again.
 */
#include "game/progression/quests/notifications/NotificationsManager.h"

#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/GameClock.h"
#include "game/core/state/StateManagersRegistry.h"
#include "game/progression/quests/QuestEvents.h"
#include "platform/localization/LocalizationManager.h"

namespace game {

namespace {

std::int64_t NowMs() { return GameClock::NowStatic(); }

// Ticks become milliseconds to match the clock, dropping any fraction: a delay of 4 hours adds
// 14,400,000.
std::int64_t PushTimeOf(platform::TimeSpan delay) { return NowMs() + delay.Ticks() / platform::TimeSpan::TicksPerMillisecond; }

std::string Format(std::string text, const std::string& first, const std::string& second) {
    // Each search goes on past the text just inserted, so a value containing its own placeholder
    // is not expanded again.
    for (const auto& [what, with] : {std::pair{std::string("{0}"), first}, std::pair{std::string("{1}"), second}})
        for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
            text.replace(at, what.size(), with);
    return text;
}

} // namespace

NotificationsManager::NotificationsManager() = default;

NotificationsManager::~NotificationsManager() {
    // The bus is held weakly; if it has gone first, there is nothing left to unsubscribe from.
    if (framework::EventManager* bus = bus_.Get()) {
        bus->Unsubscribe<QuestWithTimerStarted>(this, &NotificationsManager::OnQuestTimerStarted);
        bus->Unsubscribe<QuestWithTimerCompleted>(this, &NotificationsManager::OnQuestTimerCompleted);
        bus->Unsubscribe<QuestStatusEvent>(this, &NotificationsManager::OnQuestStatus);
    }
}

void NotificationsManager::InternalInit() {
    bus_ = platform::WeakRef<framework::EventManager>(CoreManager()->GameEvent());
    if (framework::EventManager* bus = bus_.Get()) {
        bus->Subscribe<QuestWithTimerStarted>(this, &NotificationsManager::OnQuestTimerStarted);
        bus->Subscribe<QuestWithTimerCompleted>(this, &NotificationsManager::OnQuestTimerCompleted);
        bus->Subscribe<QuestStatusEvent>(this, &NotificationsManager::OnQuestStatus);
    }
    if (state_.Notifications.empty()) return;
    const std::int64_t now = NowMs();
    // A reminder due exactly now is dropped along with the overdue ones, which matches RestoreAll
    // sending only those strictly in the future.
    std::erase_if(state_.Notifications, [now](const auto& entry) { return entry.second.PushTime - now <= 0; });
    Serialize(false);
}

void NotificationsManager::Publish(const framework::IEvent& event) {
    if (framework::EventManager* bus = bus_.Get()) bus->Publish(event);
}

std::string NotificationsManager::MentorNameKey(MentorType mentor) {
    switch (mentor) {
    case MentorType::Mia: return "Quest_popup/MiaName";
    case MentorType::Adventurer: return "Quest_popup/Adventurer";
    case MentorType::Raider: return "Radio_Popup/RaiderName";
    default: return "";
    }
}

void NotificationsManager::OnQuestTimerStarted(const QuestWithTimerStarted& event) {
    const std::string nameKey = MentorNameKey(event.Mentor);
    // A mentor without a name key gives an empty name, with no translation looked up.
    const std::string mentor = nameKey.empty() ? std::string() : platform::LocalizationManager::GetTranslation(nameKey);
    const std::string body = platform::LocalizationManager::GetTranslation(kBodyKey);
    // A 12-hour limit on timer 7 gives reminder 14 after 6 hours, saying "6", and reminder 15
    // after 8 hours, saying "4". A 5-hour limit gives only the second, after 1 hour. Hours are cut
    // to whole ones, so a 13-hour limit also says "6". The text is fixed now, in the current
    // language.
    if (event.TimeLeft >= kHalfTimeFrom) {
        const platform::TimeSpan delay(event.TimeLeft.Ticks() / 2);
        const auto hours = static_cast<std::int64_t>(delay.Ticks() / platform::TimeSpan::TicksPerHour);
        Schedule(event.Id * 2, delay, Format(body, mentor, std::to_string(hours)), event.QuestId);
    }
    // Strictly more than 4 hours, since a limit of exactly 4 would ask for a reminder with no
    // delay.
    if (event.TimeLeft > kLastReminder)
        Schedule(event.Id * 2 + 1, event.TimeLeft - kLastReminder, Format(body, mentor, "4"), event.QuestId);
}

void NotificationsManager::Schedule(std::int32_t id, platform::TimeSpan delay, const std::string& body,
                                    const std::string& target) {
    // The title stays empty. The id is only a request: whoever registers the reminder may store it
    // under another number.
    NotificationState notification;
    notification.Id = id;
    notification.PushTime = PushTimeOf(delay);
    notification.Body = body;
    notification.TargetId = target;
    Publish(ScheduleNotificationEvent(std::move(notification), delay));
}

void NotificationsManager::OnQuestTimerCompleted(const QuestWithTimerCompleted& event) { CancelByTarget(event.QuestId); }

void NotificationsManager::OnQuestStatus(const QuestStatusEvent& event) {
    // A starting quest keeps its reminders; any other status of a raiders' or adventurer quest
    // cancels them.
    if (event.Status == QuestEventStatus::Started) return;
    if (event.Kind != QuestType::Raiders && event.Kind != QuestType::Adventurer) return;
    CancelByTarget(event.StringId());
}

void NotificationsManager::CancelByTarget(const std::string& target) {
    // The ids are gathered first because a cancel request can lead back to Unregister, which would
    // erase from the map while it is being walked.
    std::vector<std::int32_t> ids;
    for (const auto& [id, notification] : state_.Notifications)
        if (notification.TargetId == target) ids.push_back(id);
    for (std::int32_t id : ids) Publish(CancelNotificationEvent(id));
}

void NotificationsManager::Register(NotificationState notification, std::int32_t id) {
    // The first registration under a number wins; a repeat changes nothing and saves nothing.
    if (state_.Notifications.count(id)) return;
    // The record takes the number it is stored under, so that a later restore or cancel refers to
    // the same one.
    notification.Id = id;
    state_.Notifications.emplace(id, std::move(notification));
    Serialize(false);
}

void NotificationsManager::Unregister(std::int32_t id) {
    // An unknown id is ignored without writing the save.
    if (state_.Notifications.erase(id) == 0) return;
    Serialize(false);
}

void NotificationsManager::RestoreAll() {
    const std::int64_t now = NowMs();
    // A copy: the deliverer registers the restored reminders again as it hears them.
    const std::map<std::int32_t, NotificationState> notifications = state_.Notifications;
    // The delay is worked out afresh from the absolute push time, so time that passed while the
    // game was closed is already taken off.
    for (const auto& [id, notification] : notifications)
        if (notification.PushTime > now)
            Publish(RestoreNotificationEvent(notification, platform::TimeSpan((notification.PushTime - now) *
                                                                               platform::TimeSpan::TicksPerMillisecond)));
}

} // namespace game
