#pragma once
// A developer check of the quarter turn the building mode uses: Q turns the
// object 90 degrees about the world vertical through the pivot, eased over a
// quarter of a second. Presses while it turns start overlapping turns.
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class RotateExample : public platform::Behaviour {
    HF_TYPE_BODY(RotateExample)
public:
    platform::WeakRef<platform::GameObject> target;
    platform::WeakRef<platform::GameObject> pivot;

    void Update() override;
    platform::Routine Rotate();
};
HF_TYPE(RotateExample, "Survival.Building.RotateExample", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(RotateExample, target, pivot)

} // namespace game
