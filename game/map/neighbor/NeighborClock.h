#pragma once
// Whole seconds since 1970 as the neighbour houses count them: the game
// clock's, unless a caller (a test, a tool) sets its own. Untrusted until the
// time service has a reading: no visit time is kept from such a clock.

#include <cstdint>
#include <functional>

namespace game {

class NeighborClock {
public:
    static std::int32_t Now();
    static bool Trusted();
    // An empty function returns to the game clock.
    static void Set(std::function<std::int32_t()> clock, bool trusted = true);
};

}  // namespace game
