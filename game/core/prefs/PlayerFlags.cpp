#include "game/core/prefs/PlayerFlags.h"

#include "game/core/prefs/PrefsStore.h"

namespace game {

bool PlayerFlags::WereHomesEnemiesKilled() { return PrefsStore::GetInt(kHomesEnemiesKey) != 0; }

void PlayerFlags::SetWereHomesEnemiesKilled(bool value) { PrefsStore::SetInt(kHomesEnemiesKey, value ? 1 : 0); }

} // namespace game
