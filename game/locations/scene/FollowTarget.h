#pragma once
// The location camera's follow: the single instance; when it wakes it
// targets the player character, if there is one (or on its first frame, when
// the player woke after it), and takes its own camera.
// After the frame's updates it moves smoothly toward the target + offset
// (smooth time twice the frame time, no speed limit), except while the
// target is the player and the player has asked the camera not to follow.
// With the fixed view it applies its field of view and angles every frame.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Camera;
class Transform;
} // namespace platform

namespace game {

class FollowTarget : public platform::Behaviour {
    HF_TYPE_BODY(FollowTarget)
public:
    // Scene settings.
    platform::Vector3 offset{0, 7.5f, 0};
    platform::Vector3 velocity;
    bool fixedView = false;
    float fieldOfView = 60.0f;
    platform::Vector3 fixedAngles;
    platform::WeakRef<platform::Transform> target;

    ~FollowTarget() override;

    static FollowTarget* Instance() { return instance_.Get(); }
    platform::Camera* GetCamera() const { return camera_.Get(); }
    // Places the camera at p + offset at once.
    void SetPosition(const platform::Vector3& p);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    static platform::WeakRef<FollowTarget> instance_;
    platform::WeakRef<platform::Camera> camera_;
};
HF_TYPE(FollowTarget, "Survival.Locations.FollowTarget", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(FollowTarget, offset, velocity, fixedView, fieldOfView, fixedAngles, target)

} // namespace game
