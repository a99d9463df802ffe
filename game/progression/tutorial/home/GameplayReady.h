#pragma once
// Marks in the log the moment a playable scene has started, so a run's log
// shows when the player could first act.

#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class GameplayReady : public platform::Behaviour {
    HF_TYPE_BODY(GameplayReady)
public:
    static constexpr const char* kMessage = "Gameplay Ready!";

protected:
    void Start() override;
};
HF_TYPE(GameplayReady, "Survival.Helpers.GameplayReady", HF_BASES(platform::Behaviour), .module = "Game")

} // namespace game
