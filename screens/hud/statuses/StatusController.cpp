/*
 * Turns food, water and radiation into named flags. The constructor evaluates each stat once and
 * then connects a handler for it, and both ways go through Set, which stores the flag and raises
 * StatusChanged.
 */
#include "screens/hud/statuses/StatusController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/core/manager/GameManagerStatsController.h"

namespace game::hud {

bool StatusController::RadiationActive(float radiation) {
    // The relative part stays below any nonzero magnitude, so what counts as inactive is 0 and
    // values under eight times the smallest subnormal. Both 0.5 and -0.5 are active, against a
    // tolerance of 5e-7.
    const float magnitude = std::fabs(radiation);
    const float tolerance = std::max(1e-6f * magnitude, 8.0f * std::numeric_limits<float>::denorm_min());
    return !(magnitude < tolerance);
}

StatusController::StatusController(GameManagerStatsController& stats) {
    active_ = {{kRadiation, false}, {kThirst, false}, {kHunger, false}};
    Set(kHunger, HungerActive(stats.Food()));
    Set(kThirst, ThirstActive(stats.Water()));
    Set(kRadiation, RadiationActive(stats.Radiation()));
    hunger_ = stats.OnHungerChanged.Connect([this](float food) { Set(kHunger, HungerActive(food)); });
    thirst_ = stats.OnThirstChanged.Connect([this](float water) { Set(kThirst, ThirstActive(water)); });
    radiation_ = stats.OnRadiationChanged.Connect([this](float value) { Set(kRadiation, RadiationActive(value)); });
}

StatusController::~StatusController() {
    // The handlers capture this, so they must be off before the object goes.
    hunger_.Disconnect();
    thirst_.Disconnect();
    radiation_.Disconnect();
}

void StatusController::Set(const char* name, bool active) {
    // Stored first, so a listener that reads ActiveStatuses sees the new flag.
    active_[name] = active;
    StatusChanged.Invoke(name, active);
}

} // namespace game::hud
