#include "game/core/notifications/QuitNotificationController.h"

#include <exception>
#include <string>

#include "framework/controllers/ControllersManager.h"
#include "game/core/notifications/LocalNotificationsController.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Log.h"

namespace game {
namespace {
constexpr const char* kTag = "[QuitNotifications] ";
}

void QuitNotificationController::Inject() {
    if (framework::ControllersManager* controllers = GetControllersManager())
        notifications_ = platform::WeakRef<LocalNotificationsController>(controllers->Get<LocalNotificationsController>());
}

void QuitNotificationController::Initialize() {
    GetModel()->Load();
    QuitNotificationData& data = GetModel()->Data();
    if (data.PlannedNotifications.empty()) return;
    // Without the scheduler the record is kept for a start that has one.
    LocalNotificationsController* notifications = notifications_.Get();
    if (!notifications) return;
    for (const auto& [planned, number] : data.PlannedNotifications) {
        notifications->Remove(number);
        notifications->Dismiss(number);
        platform::Log::Info(std::string(kTag) + "Cancelled #" + std::to_string(number) + " left from the last run");
    }
    data.PlannedNotifications.clear();
    Store();
}

void QuitNotificationController::OnFocus(bool focus) {
    // A scheduler that throws ends this focus change; what was recorded so far is kept.
    try {
        if (focus)
            CancelAll();
        else
            ScheduleAll();
    } catch (const std::exception& error) {
        platform::Log::Warning(std::string(kTag) + "Stopped: " + error.what(), this);
    }
    Store();
}

void QuitNotificationController::ScheduleAll() {
    LocalNotificationsController* notifications = notifications_.Get();
    if (!notifications) return;
    QuitNotificationData& data = GetModel()->Data();
    for (const QuitNotificationConfig& row : GetModel()->Rows()) {
        const auto delay = QuitNotificationModel::ParseDelay(row);
        if (!delay) continue;
        platform::DateTime planned;
        const auto number = notifications->Schedule(row.ID, platform::DateTime::Now() + *delay, planned);
        if (!number) continue;
        const std::string key = planned.ToString("o");
        if (data.PlannedNotifications.contains(key)) {
            notifications->Remove(*number);
            notifications->Dismiss(*number);
            platform::Log::Info(std::string(kTag) + "'" + row.ID + "' falls at " + key +
                                " like an earlier one; cancelled #" + std::to_string(*number));
            continue;
        }
        data.PlannedNotifications.emplace(key, *number);
        platform::Log::Info(std::string(kTag) + "Scheduled '" + row.ID + "' for " + key + " as #" +
                            std::to_string(*number));
    }
}

void QuitNotificationController::CancelAll() {
    QuitNotificationData& data = GetModel()->Data();
    if (LocalNotificationsController* notifications = notifications_.Get()) {
        for (const auto& [planned, number] : data.PlannedNotifications) {
            notifications->Remove(number);
            platform::Log::Info(std::string(kTag) + "Cancelled #" + std::to_string(number));
        }
    }
    data.PlannedNotifications.clear();
}

void QuitNotificationController::Store() {
    GetModel()->Save();
    platform::PlayerPrefs::Save();
}

}  // namespace game
