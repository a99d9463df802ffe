#pragma once
// Where the player stands when the home location opens outside building
// mode: on its first frame it moves the player's character here (its
// navigation agent off while it is moved). A base opened in building mode
// keeps the player where he is.
#include "platform/engine/Behaviour.h"

namespace game {

class PlayerMainCharacterController;

class CarpetHeroRelocate : public platform::Behaviour {
    HF_TYPE_BODY(CarpetHeroRelocate)
public:
    static PlayerMainCharacterController* Player();
    void Start() override;
};
HF_TYPE(CarpetHeroRelocate, "Survival.Building.CarpetHeroRelocate", HF_BASES(platform::Behaviour), .module = "Game")

} // namespace game
