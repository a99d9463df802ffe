#pragma once
// Gives out the neighbours' building numbers 0 to 9 so that none comes back
// before all ten were given: the numbers of the current round are kept
// under "LocationsShown"; when all ten are in it, a new round begins.

#include <array>
#include <cstdint>

namespace game {

class LocationNumberHandler {
public:
    static constexpr const char* kShownKey = "LocationsShown";
    static constexpr std::array<std::int32_t, 10> kBuildingNumbers = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

    static std::int32_t PickBuildingNumber();
};

}  // namespace game
