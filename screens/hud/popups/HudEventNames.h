#pragma once
// The names of the building messenger's two energy messages.

namespace game::hud {

struct HudEventNames {
    static constexpr const char* UpdateCoinEnergy = "UPDATE_COIN_ENERGY";
    static constexpr const char* UpdateEnergy = "UPDATE_ENERGY";
};

}  // namespace game::hud
