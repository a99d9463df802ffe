#pragma once
// The come-back notification rows of the handled type and the saved record of
// what was scheduled. A row whose Delay is no time span is logged (table, row,
// field) and skipped.

#include <optional>

#include "framework/state/IDataHandler.h"
#include "game/core/notifications/NotificationConfigModel.h"
#include "game/core/notifications/QuitNotificationConfig.h"
#include "game/core/notifications/QuitNotificationData.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TimeSpan.h"

namespace game {

class QuitNotificationModel : public NotificationConfigModel<QuitNotificationConfig>,
                              public framework::IDataHandler<QuitNotificationData> {
    HF_TYPE_BODY(QuitNotificationModel)
public:
    const QuitNotificationData& Data(framework::DataTag<QuitNotificationData> = {}) const override { return data_; }
    QuitNotificationData& Data() { return data_; }
    void InjectData(QuitNotificationData data) override { data_ = std::move(data); }
    void StateUpdated() override {}

    // Writes the record to the store at once.
    void Save() { Serialize(); }

    static std::optional<platform::TimeSpan> ParseDelay(const QuitNotificationConfig& row);

protected:
    bool AcceptRow(const QuitNotificationConfig& row, std::size_t index) override;
    void OnDestroyed() override;

private:
    QuitNotificationData data_;
};
HF_TYPE(QuitNotificationModel, "Scripts.Notifications.QuitNotificationModel",
        HF_BASES(framework::SceneModel, framework::ISerializable), .module = "Game")
HF_RECORD(QuitNotificationModel, handledType)

}  // namespace game
