#pragma once
// Whether the player's death sequence has started and not ended, kept in the
// game's preferences so that it outlives a restart: the death sets it, a
// revival clears it, and the start scene's level loader recovers a player
// who quit in between.

#include "game/core/prefs/PrefsX.h"

namespace game {

struct DyingMark {
    static constexpr const char* kKey = "PlayerIsDying";
    static bool IsDying() { return PrefsX::GetBool(kKey, false); }
    static void Set(bool dying) { PrefsX::SetBool(kKey, dying); }
};

} // namespace game
