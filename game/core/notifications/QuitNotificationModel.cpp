#include "game/core/notifications/QuitNotificationModel.h"

#include "platform/codec/JsonRecord.h"
#include "platform/runtime/Log.h"

HF_JSON_INSTANTIATE(game::QuitNotificationData);

namespace game {

std::optional<platform::TimeSpan> QuitNotificationModel::ParseDelay(const QuitNotificationConfig& row) {
    platform::TimeSpan value;
    if (!platform::TimeSpan::TryParse(row.Delay, value)) return std::nullopt;
    return value;
}

bool QuitNotificationModel::AcceptRow(const QuitNotificationConfig& row, std::size_t index) {
    if (ParseDelay(row)) return true;
    platform::Log::Error("[QuitNotificationModel] QuitNotificationConfig row " + std::to_string(index + 1) + " ('" +
                             row.ID + "'): Delay '" + row.Delay + "' is not a time span; the row is skipped",
                         this);
    return false;
}

void QuitNotificationModel::OnDestroyed() {
    Serialize();
    framework::SceneModel::OnDestroyed();
}

}  // namespace game
