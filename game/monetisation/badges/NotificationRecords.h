#pragma once
// The saved badge counts and the shop tabs' seen-lot counts.

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/events/NotificationSetEvent.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct NotificationSaveData {
    NotificationType Type = NotificationType::None;
    std::int32_t Value = 0;
    friend bool operator==(const NotificationSaveData&, const NotificationSaveData&) = default;
};
HF_RECORD(NotificationSaveData, Type, Value)

struct NotificationData {
    std::vector<::game::NotificationSaveData> NotificationSaveData;
};
HF_RECORD(NotificationData, NotificationSaveData)
HF_TYPE(NotificationData, "Scripts.Shop.Notifications.NotificationData", HF_NO_BASES, .module = "Game")

// Count: the category's lots at the last start; Seen: the lots the player has seen.
struct ShopTabData {
    std::string Name;
    NotificationType Type = NotificationType::None;
    std::int32_t Count = 0;
    std::int32_t Seen = 0;
    friend bool operator==(const ShopTabData&, const ShopTabData&) = default;
};
HF_RECORD(ShopTabData, Name, Type, Count, Seen)

struct ShopNotificationData {
    std::vector<ShopTabData> ListTabData;
};
HF_RECORD(ShopNotificationData, ListTabData)
HF_TYPE(ShopNotificationData, "Scripts.Shop.Notifications.ShopNotificationData", HF_NO_BASES, .module = "Game")

} // namespace game
