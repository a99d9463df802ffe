#pragma once
// The player's persistent flags that offers and other parts of the game read,
// kept in PrefsStore. Only the flags in use so far are here.

namespace game {

struct PlayerFlags {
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
};

} // namespace game
