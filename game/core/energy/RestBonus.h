#pragma once
// The rest bonus of time spent at home: with exactly one bed built the energy
// regenerated meanwhile counts 1.2 times, else with exactly one sofa 1.1
// times, else nothing. The badge only asks whether any bed or sofa stands
// ("+20%" before "+10%"). Built items are matched by name: "Bed" or "Sofa"
// anywhere in it, letter case kept.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct RestBonusRate {
    float Multiplier = 1.0f;
    std::string Source;
};

class RestBonus {
public:
    static constexpr std::int32_t kSecondsPerPoint = 120;

    static std::optional<RestBonusRate> RateFor(const std::vector<std::string>& builtNames);
    // "+20%", "+10%" or empty (badge hidden).
    static std::string BadgeText(const std::vector<std::string>& builtNames);
    // The extra energy of `elapsedSeconds` at home: 0 for a negative or zero time.
    static float ExtraEnergy(double elapsedSeconds, float multiplier);
};

}  // namespace game
