#pragma once
// The player's persistent flags that offers and other parts of the game read,
// kept in PrefsStore. Only the flags in use so far are here.

namespace game {

struct PlayerFlags {
    static constexpr const char* kHomesEnemiesKey = "HomesEnemiesWereKilled";

    // Every creature of the home location has been killed once.
    static bool WereHomesEnemiesKilled();
    static void SetWereHomesEnemiesKilled(bool value);
};

} // namespace game
