#pragma once
// The game's time scale: the engine's, with the value play runs at. Code that
// stops time (a restore settling corpses by hand) sets it back to Normal.
#include "platform/engine/Time.h"

namespace game {

struct GameTimeScale {
    static constexpr float kNormal = 1.0f;
    static float Get() { return platform::Time::timeScale(); }
    static void Set(float value) { platform::Time::SetTimeScale(value); }
    static void SetNormal() { Set(kNormal); }
};

} // namespace game
