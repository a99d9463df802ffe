#pragma once
// A glass tank on a bunker location: it stands still and holds a creature or
// a plant that the player collects only after breaking the glass. What it
// keeps across visits: the template chosen for its content, whether the glass
// is broken, whether the tank is empty and the tag of the plant in it.

#include <string>

#include "game/player/BaseCharacterController.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class PickupCarrierCharacter : public BaseCharacterController {
    HF_TYPE_BODY(PickupCarrierCharacter)
public:
    std::string nameChosenPrefab;
    bool brokenState = false;
    bool isEmptyContainer = false;
    std::string herbTag;
};
HF_TYPE(PickupCarrierCharacter, "Survival.Characters.PickupCarrierCharacter", HF_BASES(BaseCharacterController),
        .module = "Game")
HF_RECORD_DERIVED(PickupCarrierCharacter, BaseCharacterController, nameChosenPrefab, brokenState, isEmptyContainer,
                  herbTag)

} // namespace game
