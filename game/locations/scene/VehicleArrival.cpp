/*
 * Decides whether the player rides onto the location and, if so, sets the ride up. Begin checks
 * the conditions, places the vehicle, seats and locks the player, then starts RideIn on the
 * vehicle, which waits for the pose and hands over to VehicleController::MoveTo. A false result
 * means that no ride is running, though a parked vehicle may still have been placed.
 */
#include "game/locations/scene/VehicleArrival.h"

#include <string>

#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerTransportController.h"
#include "game/core/prefs/PrefsX.h"
#include "game/locations/root/LocationSettings.h"
#include "game/locations/scene/VehicleController.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Routine.h"

namespace game {
namespace {

// The first match in list order wins. Points without an ArrivalPoint are skipped, which is why
// Begin can read the position through it unchecked.
const TransportSettings* PointFor(const LocationSettings& location, VehicleType vehicle) {
    for (const TransportSettings& point : location.TransportPoints)
        if (point.Vehicle == vehicle && point.ArrivalPoint.Get()) return &point;
    return nullptr;
}

// Vehicles already marked for destruction can still be found, so they are passed over; a ride
// started on one would end with it.
VehicleController* SceneVehicle() {
    for (VehicleController* each : platform::FindObjectsOfType<VehicleController>())
        if (!each->GetGameObject().IsDestroyFlagged()) return each;
    return nullptr;
}

// Asks the rider's animator for the ride pose every frame until it stands in a
// state tagged "arrival", then sets the vehicle moving. A rider without an
// animator rides at once; one whose animator never reaches the pose rides
// after kArrivalPoseFrames with a warning, so the controls are not locked for
// ever. The routine runs on the vehicle and ends with it.
platform::Routine RideIn(platform::WeakRef<VehicleController> vehicle,
                         platform::WeakRef<PlayerMainCharacterController> rider, platform::Vector3 start,
                         platform::Vector3 end, float arriveTime, bool driving) {
    // The trigger is fired on frames 0 to 59 at most; the check on frame 60 gives up. A rider
    // destroyed meanwhile yields no animator, which also ends the wait.
    for (int frame = 0;; ++frame) {
        PlayerMainCharacterController* player = rider.Get();
        platform::Animator* animator = player ? player->GetAnimator() : nullptr;
        if (!animator || animator->GetCurrentAnimatorStateInfo(0).IsTag(VehicleArrival::kArrivalTag)) break;
        if (frame >= VehicleArrival::kArrivalPoseFrames) {
            platform::Log::Warning("Location: the player's animator has no arrival pose; the ride starts without it",
                                   vehicle.Get());
            break;
        }
        animator->SetTrigger(VehicleArrival::kArrivalTrigger);
        co_await platform::NextFrame();
        // Either object may be destroyed while the routine is suspended, hence the weak references
        // and this check after each resume.
        if (!vehicle.Get()) co_return;
    }
    if (VehicleController* ride = vehicle.Get()) ride->MoveTo(start, end, arriveTime, driving);
}

} // namespace

bool VehicleArrival::Begin(const LocationSettings& location, PlayerMainCharacterController& player) {
    GameManager* manager = GameManager::Instance();
    if (!location.VehicleArrivalEnabled || !manager) return false;
    // Only the motorbike rides in; the other transports bring no vehicle onto the location.
    if (manager->Transport().TravelTransport() != TransportType::Moto) return false;
    const TransportSettings* point = PointFor(location, VehicleType::Moto);
    VehicleController* vehicle = SceneVehicle();
    if (!point || !vehicle) {
        platform::Log::Warning("Location: no arrival point or vehicle for the motorbike; the player walks in",
                               &location);
        return false;
    }
    const platform::Vector3 end = point->ArrivalPoint->Position();
    // Without a DirectionPoint start equals end, so the length checks below skip LookAt and the
    // vehicle keeps its rotation.
    const platform::Vector3 start = point->DirectionPoint.Get() ? point->DirectionPoint->Position() : end;
    platform::Transform& body = vehicle->GetTransform();
    if (player.JustEnteredBunker()) {
        body.SetPosition(end);
        // The vehicle already stands at end, so it needs a target beyond it: from start (0, 0, 0)
        // to end (0, 0, 10) it looks at (0, 0, 20).
        if ((end - start).Magnitude() > 0) body.LookAt(end + (end - start));
        vehicle->EnableObstacle();
        return false;
    }
    const bool driving = PrefsX::GetBool(kWeDriveKey, false);
    // The vehicle must be placed and turned before Carry, which copies the seat's position and
    // rotation to the player.
    body.SetPosition(start);
    if ((end - start).Magnitude() > 0) body.LookAt(end);
    vehicle->Carry(player);
    PlayerMainCharacterController::SetControlsLocked(true);
    PlayerMainCharacterController::SetArrivingByVehicle(true);
    platform::Log::Info(std::string("Location: the player arrives by motorbike, ") + (driving ? "driving" : "pushing"),
                        &location);
    if (platform::Animator* animator = player.GetAnimator()) {
        // Both parameters are set before RideIn first fires the trigger, so the animator has them
        // when it picks the pose.
        animator->SetInteger(kArrivalType, 0);
        animator->SetBool(kArrivalHasFuel, driving);
    }
    vehicle->StartRoutine(RideIn(platform::WeakRef<VehicleController>(vehicle),
                                 platform::WeakRef<PlayerMainCharacterController>(&player), start, end, driving ? point->DriveTime : point->WalkTime, driving));
    return true;
}

} // namespace game
