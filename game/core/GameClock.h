#pragma once
// The game's clock: the time service's trusted current time, which every game
// timer reads. It keeps no state; one instance belongs to the game core and the
// same answers are available statically.

#include <cstdint>

namespace game {

class GameClock {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;

    // Unix milliseconds from the time service; 0 while no time service exists.
    std::int64_t Now() const { return NowStatic(); }
    static std::int64_t NowStatic();
    // The same instant in 100 ns ticks since the Unix epoch.
    std::int64_t NowTicks() const { return NowTicksStatic(); }
    static std::int64_t NowTicksStatic() { return NowStatic() * kTicksPerMillisecond; }
};

} // namespace game
