#pragma once
// Set when the start scene's level loader puts the player at home. The world
// map keeps its own saved whereabouts (the last place entered, a trip under
// way), which a start at home makes stale: when the map next starts it takes
// the mark and stands the player at home with no trip under way.

#include "game/core/prefs/PrefsX.h"

namespace game {

struct HomeStartMark {
    static constexpr const char* kKey = "PlayerStartedAtHome";
    static bool IsSet() { return PrefsX::GetBool(kKey, false); }
    static void Set(bool set) { PrefsX::SetBool(kKey, set); }
};

} // namespace game
