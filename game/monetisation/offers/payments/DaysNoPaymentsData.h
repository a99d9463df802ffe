#pragma once
// The saved moment of the player's last real-money payment; the minimum
// date-time (a fresh record) means the player never paid.

#include "platform/codec/Record.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct DaysNoPaymentsData {
    platform::DateTime lastPaymentTime;
};
HF_RECORD(DaysNoPaymentsData, lastPaymentTime)
HF_TYPE(DaysNoPaymentsData, "Survival.Offers.DaysNoPaymentsData", HF_NO_BASES, .module = "Game")

} // namespace game
