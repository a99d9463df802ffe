#pragma once
// The saved copy of the user statistics. The six values live in keys of the
// platform's preferences store, read and written directly on every access by
// UserStatisticsModel; this record is their JSON copy under the type name
// "UserStatisticData", and loading it writes them back into the same keys.
//
// Keys: "QuantitySessions", "QuantityPayment", "QuantityResurrectionDrone"
// (integers); "SessionStart" (decimal text, local-clock seconds since year 1),
// "QuantityUserPaid" (text of the float), "DayRegistration" (decimal text,
// Unix milliseconds of the first session).

#include <cstdint>

#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct UserStatisticData {
    std::int32_t QuantitySessions = 0;
    std::int32_t QuantityPayment = 0;
    std::int64_t SessionStart = 0;
    float QuantityUserPaid = 0.0f;
    std::int32_t QuantityResurrectionDrone = 0;
    std::int64_t DayRegistration = 0;
};
HF_RECORD(UserStatisticData, QuantitySessions, QuantityPayment, SessionStart, QuantityUserPaid,
          QuantityResurrectionDrone, DayRegistration)
HF_TYPE(UserStatisticData, "UserStatisticData", HF_NO_BASES, .module = "Game")

} // namespace game
