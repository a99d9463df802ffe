#pragma once
// The player's condition markers: "Hunger" while the saved food is 20 or
// less, "Thirst" while the saved water is 20 or less, "Radiation" while any
// radiation is stored. Every evaluation stores the flag and reports it, so a
// view can follow the changes of the saved stats.

#include <functional>
#include <map>
#include <string>

#include "platform/runtime/Event.h"

namespace game {
class GameManagerStatsController;
}

namespace game::hud {

class StatusController {
public:
    static constexpr const char* kHunger = "Hunger";
    static constexpr const char* kThirst = "Thirst";
    static constexpr const char* kRadiation = "Radiation";
    static constexpr float kLowMark = 20.0f;

    static bool HungerActive(float food) { return food <= kLowMark; }
    static bool ThirstActive(float water) { return water <= kLowMark; }
    // Any radiation beyond a float's rounding of 0.
    static bool RadiationActive(float radiation);

    // Evaluates the three from the stats and follows their changes while it lives.
    explicit StatusController(GameManagerStatsController& stats);
    ~StatusController();
    StatusController(const StatusController&) = delete;
    StatusController& operator=(const StatusController&) = delete;

    const std::map<std::string, bool>& ActiveStatuses() const { return active_; }
    platform::Event<const std::string&, bool> StatusChanged;

private:
    void Set(const char* name, bool active);

    std::map<std::string, bool> active_;
    platform::Connection hunger_;
    platform::Connection thirst_;
    platform::Connection radiation_;
};

} // namespace game::hud
