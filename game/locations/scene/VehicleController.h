#pragma once
// The vehicle that brings the player onto a location. On its first frame it
// gives its transport trigger the name of the player's travel transport and
// binds the container under it to the same name, so the trunk keeps its items
// from location to location. MoveTo drives (or, not driving, pushes) it from a
// start to an end point over arriveTime seconds of game time; on arrival its
// navigation obstacle goes on and, when pushed, it sets "PushCompleted" and
// stops the player's arrival.
//
// A rider (the arriving player) stands on the seat for the whole ride and
// steps off when the vehicle stops: the vehicle ends the player's arrival.
// The rider's navigation obstacle is off during the ride (a moving obstacle
// would re-carve the mesh every frame) and comes back as it was.
//
// An arriveTime of 0 or less stands the vehicle at the end on the first frame
// and arrives on the next, at any time scale (no division by it).
// The move routine runs on the vehicle and stops with it; a rider destroyed
// during the ride is let go, and a vehicle destroyed during it lets the rider
// off, so the controls never stay locked.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Animator;
class NavMeshObstacle;
class Transform;
} // namespace platform

namespace game {

class PlayerMainCharacterController;

class VehicleController : public platform::Behaviour {
    HF_TYPE_BODY(VehicleController)
public:
    static constexpr float kArrivedDistance = 0.1f;

    // Scene settings; both references default to the vehicle's own components,
    // the seat to the vehicle's own transform.
    platform::WeakRef<platform::Animator> animator;
    platform::WeakRef<platform::NavMeshObstacle> obstacle;
    bool drive = false;
    platform::WeakRef<platform::Transform> seat;

    void MoveTo(const platform::Vector3& startPosition, const platform::Vector3& endPosition, float arriveTime,
                bool driving);
    void EnableObstacle();
    // The player rides on the seat until the vehicle stops.
    void Carry(PlayerMainCharacterController& rider);
    PlayerMainCharacterController* Rider() const { return rider_.Get(); }
    bool Arrived() const { return arrived_; }
    bool Moving() const { return moving_; }

protected:
    void Start() override;
    // A vehicle gone during the ride (the scene closing) lets its rider off.
    void OnDestroy() override;

private:
    platform::Routine Move(platform::Vector3 start, platform::Vector3 end, float arriveTime);
    void Arrive();
    void TakeOwnParts();
    void NameTransport();
    void SeatRider();
    void LetRiderOff();

    platform::RoutineHandle move_;
    platform::WeakRef<PlayerMainCharacterController> rider_;
    bool riderObstacleOn_ = false;
    bool moving_ = false;
    bool arrived_ = false;
};
HF_TYPE(VehicleController, "Survival.Locations.VehicleController", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(VehicleController, animator, obstacle, drive, seat)

} // namespace game
