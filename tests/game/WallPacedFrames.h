#pragma once
// Frames for a game whose endpoint answers on its own thread: each frame takes
// at least `minimum` of wall time, so the game's clock never outruns the answer
// by more than that pace. A frame that took its minimum already (loading a
// scene, a busy machine) is not followed by a sleep.

#include <chrono>
#include <functional>
#include <thread>

#include "platform/engine/Engine.h"

namespace gametest {

// Steps until `ready` holds, at most `frames` frames; whether it held.
inline bool WallPacedUntil(platform::Engine& engine, const std::function<bool()>& ready, int frames = 4000,
                           std::chrono::milliseconds minimum = std::chrono::milliseconds(5)) {
    for (int frame = 0; frame < frames; ++frame) {
        if (ready()) return true;
        const auto started = std::chrono::steady_clock::now();
        engine.StepFrames(1);
        std::this_thread::sleep_until(started + minimum);
    }
    return ready();
}

}  // namespace gametest
