#pragma once
// The movement controller of characters that never move (the turrets and the
// turret boss). The base's distance routine and the location's registry read a
// character's movement controller; this kind gives them one. Its only state
// change is to Dead, when its character dies.

#include "game/player/CharacterMovementController.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class StationaryMovementController : public CharacterMovementController {
    HF_TYPE_BODY(StationaryMovementController)
public:
    bool MoveTo(platform::Vector3, NavMeshMover::MoveCallback, float) override { return false; }
    bool MoveTo(NavMeshMover::PositionGetter, NavMeshMover::DistanceGetter, NavMeshMover::MoveCallback) override {
        return false;
    }
    void Stop() override {}
    void MarkDead() { StoreState(CharacterState::Dead); }
    void Update() override {}
};
HF_TYPE(StationaryMovementController, "Survival.Movement.StationaryMovementController",
        HF_BASES(CharacterMovementController), .module = "Game")
HF_RECORD_DERIVED(StationaryMovementController, CharacterMovementController)

} // namespace game
