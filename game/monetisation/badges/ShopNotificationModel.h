#pragma once
// The shop tabs' lot counts: per category, its lots at the last start and the
// lots the player has seen by opening its tab.

#include <string>

#include "framework/models/SceneModel.h"
#include "framework/state/IDataHandler.h"
#include "game/monetisation/badges/NotificationRecords.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class ShopNotificationModel : public framework::SceneModel, public framework::IDataHandler<ShopNotificationData> {
    HF_TYPE_BODY(ShopNotificationModel)
public:
    const ShopNotificationData& Data(framework::DataTag<ShopNotificationData> = {}) const override { return data_; }
    void InjectData(ShopNotificationData data) override { data_ = std::move(data); }

    // The first entry of the name, appended (counts 0) when there is none.
    ShopTabData& GetTab(const std::string& name);
    // "Best", "Equipment", "Medicines", "Coins", "Build", "Transport" and "XP"
    // have a badge of their own; any other category None.
    static NotificationType TypeOf(const std::string& category);

private:
    ShopNotificationData data_;
};
HF_TYPE(ShopNotificationModel, "Scripts.Shop.Notifications.ShopNotificationModel",
        HF_BASES(framework::SceneModel, framework::ISerializable), .module = "Game")

} // namespace game
