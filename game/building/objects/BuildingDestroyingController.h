#pragma once
// On the intact model of a placed object: the end of its destruction
// animation (an animation event, "ShowDestroyedModel") swaps it for the remains.
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class BuildingDestroyingController : public platform::Behaviour {
    HF_TYPE_BODY(BuildingDestroyingController)
public:
    platform::WeakRef<platform::GameObject> DestroyedModel;

    // Hides this object; shows the remains when there are any.
    void ShowDestroyedModel();
};
HF_TYPE(BuildingDestroyingController, "Survival.Building.BuildingDestroyingController", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(BuildingDestroyingController, DestroyedModel)

} // namespace game
