#pragma once
// A camera that circles its target: a drag with the primary button (or a
// finger) turns it round and over the target, the wheel moves it nearer or
// further, and it glides to each new place and looks at the target, after the
// frame's other updates.
//
// At start the distance is the one the scene puts the camera at (the maximum
// grows to it when smaller) and yaw and pitch are 0; each frame the pitch is
// wrapped into -360..360 and held to minPitch..maxPitch. The drag is counted in
// mouse-axis units, kAxisPerPixel of a unit a pixel. A press that starts over
// the HUD (the movement stick, a button) does not turn the camera. The glide
// starts where the camera stands.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Transform;
}

namespace game {

class OrbitCamera : public platform::Behaviour {
    HF_TYPE_BODY(OrbitCamera)
public:
    static constexpr float kAxisPerPixel = 0.1f;
    // Wheel movements this small are noise.
    static constexpr float kScrollDeadZone = 0.01f;

    // Scene settings. Without a target the player character's is taken at start.
    platform::WeakRef<platform::Transform> target;
    float distance = 10.0f;
    float minDistance = 5.0f;
    float maxDistance = 15.0f;
    // Degrees per mouse-axis unit, and distance per wheel notch.
    float horizontalSpeed = 5.0f;
    float verticalSpeed = 5.0f;
    float zoomSpeed = 5.0f;
    // Degrees.
    float minPitch = 15.0f;
    float maxPitch = 70.0f;
    // Seconds.
    float distanceSmoothTime = 0.025f;
    float xzSmoothTime = 0.05f;
    float ySmoothTime = 0.1f;

    // Degrees.
    float Yaw() const { return yaw_; }
    float Pitch() const { return pitch_; }
    float StartDistance() const { return startDistance_; }
    float DesiredDistance() const { return desiredDistance_; }
    // Where the camera is heading: the target plus the orbit's offset.
    platform::Vector3 DesiredPosition() const { return desiredPosition_; }

    // Wraps into -360..360 by whole turns, then holds to min..max.
    static float ClampPitch(float pitch, float min, float max);

    void Start() override;
    void LateUpdate() override;

private:
    void ReadInput();

    bool started_ = false;
    float startDistance_ = 0;
    float desiredDistance_ = 0;
    float yaw_ = 0;
    float pitch_ = 0;
    float distanceVelocity_ = 0;
    platform::Vector3 desiredPosition_;
    platform::Vector3 current_;
    platform::Vector3 velocity_;
    // The drag: whether it turns the camera, and the pointer last frame (pixels).
    bool dragging_ = false;
    platform::Vector3 lastPointer_;
};
HF_TYPE(OrbitCamera, "Survival.Cameras.OrbitCamera", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(OrbitCamera, target, distance, minDistance, maxDistance, horizontalSpeed, verticalSpeed, zoomSpeed, minPitch,
          maxPitch, distanceSmoothTime, xzSmoothTime, ySmoothTime)

} // namespace game
