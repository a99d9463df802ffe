#pragma once
// The player's persistent flags that the legacy offers and other parts of the
// game read, kept in PrefsStore (so they survive restarts with the save).
// The revenge and last-reanimator flags, written as 1/0, read true only for
// exactly 1.

#include <cstdint>

#include "platform/runtime/DateTime.h"

namespace game {

struct PlayerFlags {
    static constexpr const char* kRaidsKey = "WasEnteredInRaidsLocation";
    static constexpr const char* kArrivalKey = "ArrivaledToBunker";
    static constexpr const char* kUseLastReanimatorKey = "UseLastReanimator";
    static constexpr const char* kWasDiedKey = "WasDied";
    static constexpr const char* kFirstTimeInHomeKey = "FirstTimeInHomeLocation";
    static constexpr const char* kHomesEnemiesKey = "HomesEnemiesWereKilled";
    static constexpr const char* kFirstReanimateKey = "FirstReanimateTime";
    static constexpr const char* kShowOfferRevengeKey = "ShowOfferRevenge";
    static constexpr const char* kCanActivateRevengeKey = "CanActivateRevenge";
    // Revivals after the first that count towards the revenge offer.
    static constexpr long long kRevengeWindowSeconds = 1800;

    // Every creature of the home location has been killed once.
    static bool WereHomesEnemiesKilled();
    static void SetWereHomesEnemiesKilled(bool value);

    // Counts a revival: three within half an hour of the first make the
    // revenge offer available ("CanActivateRevenge"), after which nothing counts.
    static void AdvanceReanimateOfferState();
    static bool CanActivateRevenge();
    static void SetCanActivateRevenge(bool value);
    // "ShowOfferRevenge", stored clamped to 0 .. 3.
    static std::int32_t ShowOfferRevenge();
    static void SetShowOfferRevenge(std::int32_t value);
    // The first revival of the count; the minimum date when absent or unreadable.
    static platform::DateTime FirstReanimateTime();
    static void SetFirstReanimateTime(platform::DateTime date);

    // Only the presence of these two keys is read: the raid location was
    // entered, a bunker was arrived at.
    static bool WasEnteredInRaidsLocation();
    static bool ArrivedToBunker();

    // "FirstTimeInHomeLocation": 0 never home, 1 the first visit, 2 afterwards.
    static bool WasInHomeLocation();
    static bool IsExactlyFirstTimeInHomeLocation();
    // True writes 1, false 2.
    static void SetIsFirstTimeInHomeLocation(bool value);

    // The deaths not yet answered by the death pack question ("WasDied").
    static std::int32_t ChargeUnshackled();
    static void SetChargeUnshackled(std::int32_t value);

    static bool UseLastReanimator();
    static void SetUseLastReanimator(bool value);

    // Set when the companion is replaced and by the first companion pack
    // question on the world map; the pack waits for it. Not saved.
    static bool MapSeen();
    static void SetMapSeen(bool value);
};

} // namespace game
