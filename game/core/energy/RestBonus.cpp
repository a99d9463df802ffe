/*
 * Works out the rest bonus from the names of built items: RateFor picks the multiplier, BadgeText
 * the label, and ExtraEnergy turns a time and a multiplier into energy.
 */
#include "game/core/energy/RestBonus.h"

namespace game {
namespace {

int Count(const std::vector<std::string>& names, const char* part) {
    int count = 0;
    for (const std::string& name : names)
        if (name.find(part) != std::string::npos) ++count;
    return count;
}

}  // namespace

std::optional<RestBonusRate> RestBonus::RateFor(const std::vector<std::string>& builtNames) {
    // Two beds fail this test and fall through to the sofa: with one sofa beside them the rate is
    // 1.1.
    if (Count(builtNames, "Bed") == 1) return RestBonusRate{1.2f, "Bed"};
    if (Count(builtNames, "Sofa") == 1) return RestBonusRate{1.1f, "Sofa"};
    return std::nullopt;
}

std::string RestBonus::BadgeText(const std::vector<std::string>& builtNames) {
    if (Count(builtNames, "Bed") > 0) return "+20%";
    if (Count(builtNames, "Sofa") > 0) return "+10%";
    return {};
}

float RestBonus::ExtraEnergy(double elapsedSeconds, float multiplier) {
    // Trusted time that moved backwards must not drain energy.
    if (!(elapsedSeconds > 0)) return 0;
    const double points = elapsedSeconds / kSecondsPerPoint;
    // Only the part above normal regeneration is returned: 1200 seconds are 10 points, times 1.2
    // makes 12, so the result is about 2.
    return static_cast<float>(points * multiplier - points);
}

}  // namespace game
