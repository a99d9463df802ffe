#pragma once
// The tutorial bunker's pointer in the world: after each frame's updates it
// stays with the player (plus an offset) and turns about the vertical axis
// toward its target. Its own object is active exactly while both the player
// and the target are set, so a hidden pointer neither moves nor checks
// anything. With the distance check armed, the first frame in which the
// target is nearer than the react distance disarms the check and raises
// TargetReached once; the scenario arms it again for the next target.
//
// Both transforms are weak: a target or player destroyed hides the pointer at
// its next frame.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Transform;
}

namespace game {

class CompassTracking : public platform::Behaviour {
    HF_TYPE_BODY(CompassTracking)
public:
    // Scene setting: added to the player's position (the pointer floats above).
    platform::Vector3 Offset{0.0f, 2.0f, 0.0f};

    platform::Event<> TargetReached{platform::EventErrorPolicy::LogAndContinue};

    platform::Transform* PlayerTransform() const { return player_.Get(); }
    void SetPlayerTransform(platform::Transform* player);
    platform::Transform* Target() const { return target_.Get(); }
    void SetTarget(platform::Transform* target);

    bool CheckDistanceToTarget() const { return checkDistance_; }
    void SetCheckDistanceToTarget(bool check) { checkDistance_ = check; }
    float ReactDistance() const { return reactDistance_; }
    void SetReactDistance(float distance) { reactDistance_ = distance; }

    // Shows the pointer when both transforms are set, else hides it.
    void Refresh();

    void Start() override { Refresh(); }
    void LateUpdate() override;

private:
    platform::WeakRef<platform::Transform> player_;
    platform::WeakRef<platform::Transform> target_;
    bool checkDistance_ = false;
    float reactDistance_ = 0.0f;
};
HF_TYPE(CompassTracking, "Survival.Tutorial.CompassTracking", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(CompassTracking, Offset)

} // namespace game
