#pragma once
// The come-back notification rows of the handled type and the saved record of
// what was scheduled. A row whose Delay is no time span is logged (table, row,
// field) and skipped.
//
// The record lives in the device's preferences under its full type name, read
// by Load and written by Save, apart from the framework's saved models: it
// describes this device's pending notifications, so a cloud restore of the
// game state neither carries nor replaces it. The controller writes it at each
// change, so destruction writes nothing (a write after the quit's save point
// would be left unsaved at exit).

#include <optional>

#include "game/core/notifications/NotificationConfigModel.h"
#include "game/core/notifications/QuitNotificationConfig.h"
#include "game/core/notifications/QuitNotificationData.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TimeSpan.h"

namespace game {

class QuitNotificationModel : public NotificationConfigModel<QuitNotificationConfig> {
    HF_TYPE_BODY(QuitNotificationModel)
public:
    static constexpr const char* kStoreKey = "Scripts.Notifications.QuitNotificationData";

    QuitNotificationData& Data() { return data_; }
    const QuitNotificationData& Data() const { return data_; }

    // An unreadable record is logged and read as empty.
    void Load();
    // Writes the record to the preferences (flushing them is the caller's business).
    void Save() const;

    static std::optional<platform::TimeSpan> ParseDelay(const QuitNotificationConfig& row);

protected:
    bool AcceptRow(const QuitNotificationConfig& row, std::size_t index) override;

private:
    QuitNotificationData data_;
};
HF_TYPE(QuitNotificationModel, "Scripts.Notifications.QuitNotificationModel",
        HF_BASES(framework::SceneModel), .module = "Game")
HF_RECORD(QuitNotificationModel, handledType)

}  // namespace game
