#pragma once
// Turns quests with a time limit into reminders of the quest's mentor: half
// way through a limit of 12 hours or more, and 4 hours before the end of one
// over 4 hours. It answers the quest-timer and quest-status events with
// schedule and cancel requests on the bus; the delivering component registers
// what it scheduled, and the registered reminders are saved under
// "notification_state". Each of a quest's two reminders has its own id (the
// timer's id x 2, + 1 for the second), so neither replaces the other on the
// device; both are cancelled by the quest they belong to.

#include <cstdint>
#include <string>
#include <string_view>

#include "game/core/state/SavedStateManager.h"
#include "game/progression/quests/QuestData.h"
#include "game/progression/quests/notifications/NotificationState.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace framework {
class EventManager;
}

namespace game {

struct QuestStatusEvent;
struct QuestWithTimerStarted;
struct QuestWithTimerCompleted;

class NotificationsManager final : public SavedStateManager<NotificationManagerState> {
    HF_TYPE_BODY(NotificationsManager)
public:
    static constexpr const char* kSaveKey = "notification_state";
    static constexpr const char* kBodyKey = "Quest_popup/QuestWindow_Notification";
    static constexpr platform::TimeSpan kLastReminder{0, 4, 0, 0};
    static constexpr platform::TimeSpan kHalfTimeFrom{0, 12, 0, 0};

    NotificationsManager();
    ~NotificationsManager() override;

    std::string_view SaveKey() const override { return kSaveKey; }
    const NotificationManagerState& State() const { return state_; }

    void Register(NotificationState notification, std::int32_t id);
    void Unregister(std::int32_t id);
    // Asks again for every registered reminder still to come.
    void RestoreAll();

    // The mentor's name key; empty for one without a name.
    static std::string MentorNameKey(MentorType mentor);

    void OnQuestTimerStarted(const QuestWithTimerStarted& event);
    void OnQuestTimerCompleted(const QuestWithTimerCompleted& event);
    void OnQuestStatus(const QuestStatusEvent& event);

protected:
    void LoadData() override {}
    void CreateNewState() override { state_ = NotificationManagerState{}; }
    void InternalInit() override;

private:
    void Schedule(std::int32_t id, platform::TimeSpan delay, const std::string& body, const std::string& target);
    void CancelByTarget(const std::string& target);
    void Publish(const framework::IEvent& event);

    platform::WeakRef<framework::EventManager> bus_;
};
HF_TYPE(NotificationsManager, "Survival.CoreLogic.Notifications.NotificationsManager", HF_BASES(StateManagerBase),
        .module = "Game")

} // namespace game
