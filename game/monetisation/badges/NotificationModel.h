#pragma once
// One saved count per badge type. Counts are written with the framework's
// save points; SetValue itself does not save. A saved record with two entries
// of one type (a damaged save) keeps the first, logged.

#include <cstdint>
#include <vector>

#include "framework/models/SceneModel.h"
#include "framework/state/IDataHandler.h"
#include "game/monetisation/badges/NotificationHierarchy.h"
#include "game/monetisation/badges/NotificationRecords.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class NotificationModel : public framework::SceneModel, public framework::IDataHandler<NotificationData> {
    HF_TYPE_BODY(NotificationModel)
public:
    static constexpr const char* kTag = "[Notifications]";

    const NotificationData& Data(framework::DataTag<NotificationData> = {}) const override { return data_; }
    void InjectData(NotificationData data) override;

    // 0 for a type without an entry.
    std::int32_t GetValue(NotificationType type) const;
    // Updates the type's entry, or appends one.
    void SetValue(NotificationType type, std::int32_t value);
    const std::vector<NotificationSaveData>& Entries() const { return data_.NotificationSaveData; }
    const NotificationHierarchy& Config() const;

private:
    NotificationData data_;
};
HF_TYPE(NotificationModel, "Scripts.Shop.Notifications.NotificationModel",
        HF_BASES(framework::SceneModel, framework::ISerializable), .module = "Game")

} // namespace game
