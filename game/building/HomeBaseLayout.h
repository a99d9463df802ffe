#pragma once
// The home location's hold on the saved base until the building assistant
// draws it: at start it takes the game manager's building items model, lets
// the core's home-location manager apply the home (a new home gets its start
// items once), and logs how many items the layout holds.
#include "platform/engine/Behaviour.h"

namespace game {

class HomeBaseLayout : public platform::Behaviour {
    HF_TYPE_BODY(HomeBaseLayout)
public:
    static constexpr const char* kTag = "[HomeBase] ";
    void Start() override;
};
HF_TYPE(HomeBaseLayout, "Survival.Building.HomeBaseLayout", HF_BASES(platform::Behaviour), .module = "Game")

} // namespace game
