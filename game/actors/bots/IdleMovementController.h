#pragma once
// The movement controller of a character that never walks (a survivor who
// stands at his post): it stays Idle, sets up no agent, mover or obstacle,
// does nothing per frame and only stores a state that differs.

#include "game/player/CharacterMovementController.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class IdleMovementController : public CharacterMovementController {
    HF_TYPE_BODY(IdleMovementController)
public:
    void SetState(CharacterState newState) { ChangeState(newState); }

    void Awake() override { StoreState(CharacterState::Idle); }
    void Update() override {}

protected:
    void ChangeState(CharacterState newState) override {
        if (newState != State()) StoreState(newState);
    }
};
HF_TYPE(IdleMovementController, "Survival.Movement.IdleMovementController", HF_BASES(CharacterMovementController),
        .module = "Game")
HF_RECORD_DERIVED(IdleMovementController, CharacterMovementController)

} // namespace game
