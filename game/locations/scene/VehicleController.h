#pragma once
// The vehicle that brings the player onto a location. MoveTo drives (or, not
// driving, pushes) it from a start to an end point over arriveTime seconds of
// game time; on arrival its navigation obstacle goes on and, when pushed, it
// sets "PushCompleted" and ends the player's arrival.
//
// An arriveTime of 0 or less stands the vehicle at the end on the first frame
// and arrives on the next, at any time scale (no division by it).
// The move routine runs on the vehicle and stops with it.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Animator;
class NavMeshObstacle;
} // namespace platform

namespace game {

class VehicleController : public platform::Behaviour {
    HF_TYPE_BODY(VehicleController)
public:
    static constexpr float kArrivedDistance = 0.1f;

    // Scene settings; both references default to the vehicle's own components.
    platform::WeakRef<platform::Animator> animator;
    platform::WeakRef<platform::NavMeshObstacle> obstacle;
    bool drive = false;

    void MoveTo(const platform::Vector3& startPosition, const platform::Vector3& endPosition, float arriveTime,
                bool driving);
    void EnableObstacle();
    bool Arrived() const { return arrived_; }
    bool Moving() const { return moving_; }

protected:
    void Start() override;

private:
    platform::Routine Move(platform::Vector3 start, platform::Vector3 end, float arriveTime);
    void Arrive();
    void TakeOwnParts();

    platform::RoutineHandle move_;
    bool moving_ = false;
    bool arrived_ = false;
};
HF_TYPE(VehicleController, "Survival.Locations.VehicleController", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(VehicleController, animator, obstacle, drive)

} // namespace game
