#pragma once
// The legs of an animal that does not fight: it stands, runs away from the
// player to a point on the walkable ground 5 to 15 away, and lies down dead.
// The state hook switches the agent, the "Moving" and "Attack2Bool" values and,
// once dead, the map marker.

#include <optional>

#include "game/player/CharacterMovementController.h"
#include "platform/codec/Record.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class MapMarker;

class FleeMovementController : public CharacterMovementController {
    HF_TYPE_BODY(FleeMovementController)
public:
    static constexpr float kMinFleeDistance = 5.0f;
    static constexpr float kMaxFleeDistance = 15.0f;
    // How far from the wanted point a walkable one is looked for.
    static constexpr float kSampleRadius = 2.0f;
    static constexpr int kWalkableMask = 1;
    // Near enough to the flee point to stop: the agent never lands exactly on
    // it, and a stop distance of 0 would leave the run unfinished for good.
    static constexpr float kArrivalDistance = 0.1f;

    // The walkable point `distance` away from the creature on the side away
    // from `threat`; none when no walkable ground lies near it.
    std::optional<platform::Vector3> FleeTarget(platform::Vector3 threat, float distance) const;
    // Runs from `threat` a random 5 to 15; false when there is nowhere to go
    // (the creature stays).
    bool Flee(platform::Vector3 threat);
    void SetState(CharacterState newState) { ChangeState(newState); }

    void Awake() override;

protected:
    void ChangeState(CharacterState newState) override;

private:
    platform::WeakRef<MapMarker> mapMarker_;
};
HF_TYPE(FleeMovementController, "Survival.Movement.FleeMovementController", HF_BASES(CharacterMovementController),
        .module = "Game")
HF_RECORD_DERIVED(FleeMovementController, CharacterMovementController)

} // namespace game
