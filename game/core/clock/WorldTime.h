#pragma once
// The clock face of the in-game time of day: whole hours and minutes, each held
// to its range (hours 0..24, minutes 0..60, both ends included), written as
// "HH:MM" with two digits each (7 h 5 min reads "07:05").

#include <cstdint>
#include <string>

namespace game {

struct WorldTime {
    std::int32_t Hours = 0;
    std::int32_t Minutes = 0;

    void Set(std::int32_t hours, std::int32_t minutes);
    std::string ToText() const;
    friend bool operator==(const WorldTime&, const WorldTime&) = default;
};

} // namespace game
