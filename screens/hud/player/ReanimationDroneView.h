#pragma once
// The reanimation drone: when the game's PlayerDeathController starts a drone
// revival, the drone appears at the start offset from the player, flies in an
// arc to its hover point (the approach offset from the player), shows its
// revive effect for the reanimation time, asks the controller to revive the
// player once, and flies off by the exit offset, then hides. The arc is the
// spherical interpolation of the two positions as vectors from the origin.
//
// The flight advances in Update, so it ends with the view: a player whose
// drone never finished stays dead until the next location respawns them. A
// new start while a flight runs restarts it from the beginning.

#include <cstdint>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {
class PlayerDeathController;
}

namespace game::hud {

enum class DroneState : std::int32_t { None = 0, MoveToPlayer = 1, Reanimation = 2, MoveFromPlayer = 3 };

class ReanimationDroneView : public platform::Behaviour {
    HF_TYPE_BODY(ReanimationDroneView)
public:
    // The drone's body, hidden between flights, and its revive effect.
    platform::WeakRef<platform::GameObject> drone;
    platform::WeakRef<platform::GameObject> reanimationEffect;
    // Where the drone hovers, from the player.
    platform::Vector3 approachOffset{0, 2, 0};
    platform::Vector3 startOffset{10, 0, 10};
    // Where it leaves for, from its hover point.
    platform::Vector3 exitOffset{10, 0, 10};
    float approachDuration = 3.0f;
    float reanimationDuration = 1.2f;
    float departureDuration = 3.0f;

    DroneState State() const { return state_; }
    bool Flying() const { return state_ != DroneState::None; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Starts a flight to the player at `player`.
    void StartFlight(const platform::Vector3& player);
    // Advances the flight by `deltaTime` seconds.
    void Advance(float deltaTime);

private:
    void Follow(PlayerDeathController* controller);
    void OnReanimationStarted(platform::Transform* player);
    void PlaceDrone(const platform::Vector3& position);
    // Moves along the arc; true once `duration` is reached (the drone then at `to_`).
    bool Move(float deltaTime, float duration);
    static void Show(platform::WeakRef<platform::GameObject>& target, bool shown);

    platform::WeakRef<PlayerDeathController> followed_;
    platform::Connection started_;
    DroneState state_ = DroneState::None;
    float elapsed_ = 0;
    platform::Vector3 from_;
    platform::Vector3 to_;
};
HF_TYPE(ReanimationDroneView, "Survival.UI.Hud.ReanimationDroneView", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(ReanimationDroneView, drone, reanimationEffect, approachOffset, startOffset, exitOffset, approachDuration,
          reanimationDuration, departureDuration)

}  // namespace game::hud
