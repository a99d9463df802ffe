/*
 * Moves a vehicle with its rider between two points and ends the ride. Carry seats the rider,
 * MoveTo starts the Move routine, Move shifts vehicle and rider together each frame, and Arrive
 * finishes by way of LetRiderOff. LetRiderOff is the one way out of a ride, shared by arrival,
 * destruction and a new Carry, so the rider's obstacle is restored on each path.
 */
#include "game/locations/scene/VehicleController.h"

#include <algorithm>
#include <string>

#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerTransportController.h"
#include "game/core/manager/GameManagerInventoryController.h"
#include "game/locations/scene/TransportTrigger.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/runtime/Log.h"

namespace game {

// Fills only empty references, so scene settings win and repeated calls are harmless.
void VehicleController::TakeOwnParts() {
    if (!animator.Get()) animator = GetComponent<platform::Animator>();
    if (!obstacle.Get()) obstacle = GetComponent<platform::NavMeshObstacle>();
}

void VehicleController::Start() {
    TakeOwnParts();
    NameTransport();
}

void VehicleController::NameTransport() {
    GameManager* manager = GameManager::Instance();
    // The true argument includes inactive children in the search.
    TransportTrigger* trigger = GetGameObject().GetComponentInChildren<TransportTrigger>(true);
    if (!manager || !trigger) return;
    const std::string name = manager->Transport().TravelTransportName();
    trigger->overrideName = name;
    // The trunk is kept under the travel transport's name; an unnamed one stays as the scene has it.
    if (name.empty()) return;
    if (auto* trunk = trigger->GetGameObject().GetComponentInChildren<IContainerStorage>(true)) trunk->BindBox(name);
}

void VehicleController::Carry(PlayerMainCharacterController& rider) {
    // The previous rider must go first, because riderObstacleOn_ holds one rider's state. Carrying
    // the same rider twice would otherwise record the obstacle as off and leave it off after the
    // ride.
    LetRiderOff();
    rider_ = &rider;
    platform::NavMeshObstacle* own = rider.GetComponent<platform::NavMeshObstacle>();
    riderObstacleOn_ = own && own->Enabled();
    if (own) own->SetEnabled(false);
    SeatRider();
}

void VehicleController::LetRiderOff() {
    PlayerMainCharacterController* rider = rider_.Get();
    // Cleared before ArrivalCompleted is called, so a second call, such as OnDestroy after an
    // arrival, finds no rider and does nothing.
    rider_.Reset();
    if (!rider) return;
    if (platform::NavMeshObstacle* own = rider->GetComponent<platform::NavMeshObstacle>())
        own->SetEnabled(riderObstacleOn_);
    rider->ArrivalCompleted();
}

void VehicleController::SeatRider() {
    PlayerMainCharacterController* rider = rider_.Get();
    if (!rider) return;
    const platform::Transform* on = seat.Get() ? seat.Get() : &GetTransform();
    rider->GetTransform().SetPosition(on->Position());
    rider->GetTransform().SetRotation(on->Rotation());
}

void VehicleController::MoveTo(const platform::Vector3& startPosition, const platform::Vector3& endPosition,
                               float arriveTime, bool driving) {
    TakeOwnParts();
    drive = driving;
    if (platform::Animator* anim = animator.Get()) anim->SetTrigger(drive ? "Drive" : "Push");
    // Two running moves would both write the position each frame, so the old one is stopped first.
    if (moving_) StopRoutine(move_);
    arrived_ = false;
    platform::Log::Info("[VehicleController] " + GetGameObject().Name() + (drive ? " drives in" : " is pushed in"),
                        this);
    move_ = StartRoutine(Move(startPosition, endPosition, arriveTime));
}

// The points are taken by value because the routine outlives the MoveTo call that passed them.
platform::Routine VehicleController::Move(platform::Vector3 start, platform::Vector3 end, float arriveTime) {
    const platform::WeakRef<VehicleController> self(this);
    moving_ = true;
    float elapsed = 0;
    // A vehicle already within kArrivedDistance of the end skips the loop and arrives without
    // waiting a frame.
    while ((GetTransform().Position() - end).Magnitude() > kArrivedDistance) {
        elapsed += platform::Time::deltaTime();
        // The clamp keeps a long frame from overshooting. With arriveTime 4 and 1 second elapsed t
        // is 0.25, so a ride from 0 to 10 stands at 2.5.
        const float t = arriveTime > 0 ? std::clamp(elapsed / arriveTime, 0.0f, 1.0f) : 1.0f;
        GetTransform().SetPosition(start + (end - start) * t);
        SeatRider();
        co_await platform::NextFrame();
        // The vehicle may be gone after the wait; self lives in the routine, so it can be tested
        // before any member is touched.
        if (!self.Get()) co_return;
    }
    moving_ = false;
    Arrive();
}

void VehicleController::Arrive() {
    arrived_ = true;
    EnableObstacle();
    platform::Log::Info("[VehicleController] " + GetGameObject().Name() + " arrived", this);
    if (!drive) {
        if (platform::Animator* anim = animator.Get()) anim->SetBool("PushCompleted", true);
        // A pushed arrival gets ArrivalStop before LetRiderOff sends ArrivalCompleted.
        if (PlayerMainCharacterController* player = PlayerMainCharacterController::Instance()) player->ArrivalStop();
    }
    // The ride is over: the rider steps off beside the vehicle.
    LetRiderOff();
}

void VehicleController::OnDestroy() { LetRiderOff(); }

void VehicleController::EnableObstacle() {
    // Parking can come before Start (a bunker arrival places the vehicle as the location wakes).
    TakeOwnParts();
    if (platform::NavMeshObstacle* own = obstacle.Get()) own->SetEnabled(true);
}

} // namespace game
