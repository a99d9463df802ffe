#pragma once
// What the last loss of focus scheduled: each planned fire time (as its
// round-trip date text) with the notification number the device gave.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct QuitNotificationData {
    std::vector<std::int32_t> ScheduledIds;  // kept for the saved form; always empty
    std::map<std::string, std::int32_t> PlannedNotifications;
};
HF_RECORD(QuitNotificationData, ScheduledIds, PlannedNotifications)
HF_TYPE(QuitNotificationData, "Scripts.Notifications.QuitNotificationData", HF_NO_BASES, .module = "Game")

}  // namespace game
