/*
 * Runs the reanimation drone's flight as a small state machine, started by the controller's
 * ReanimationStarted event and stepped from Update. StartFlight sets both ends of the path, and
 * Advance takes it through approach, reanimation and departure. Both flying phases share Move,
 * which works on from_, to_ and elapsed_, so these must be set anew before each phase.
 */
#include "screens/hud/player/ReanimationDroneView.h"

#include "game/player/death/PlayerDeathController.h"
#include "platform/engine/Time.h"
#include "platform/runtime/Log.h"

namespace game::hud {

void ReanimationDroneView::Awake() {
    Show(drone, false);
    Show(reanimationEffect, false);
}

void ReanimationDroneView::OnEnable() { Follow(PlayerDeathController::Instance()); }

// Only the connection is dropped; the state and elapsed time stay as they are.
void ReanimationDroneView::OnDisable() { Follow(nullptr); }

void ReanimationDroneView::Update() {
    PlayerDeathController* controller = PlayerDeathController::Instance();
    if (controller != followed_.Get()) Follow(controller);
    Advance(platform::Time::deltaTime());
}

void ReanimationDroneView::Follow(PlayerDeathController* controller) {
    started_.Disconnect();
    followed_ = controller;
    if (controller)
        started_ = controller->ReanimationStarted.Connect([this](platform::Transform* p) { OnReanimationStarted(p); });
}

void ReanimationDroneView::Show(platform::WeakRef<platform::GameObject>& target, bool shown) {
    if (platform::GameObject* object = target.Get()) object->SetActive(shown);
}

void ReanimationDroneView::PlaceDrone(const platform::Vector3& position) {
    if (platform::GameObject* body = drone.Get()) body->GetTransform().SetPosition(position);
}

void ReanimationDroneView::OnReanimationStarted(platform::Transform* player) {
    // Without a transform the flight is aimed at a default-built position.
    StartFlight(player ? player->Position() : platform::Vector3{});
}

void ReanimationDroneView::StartFlight(const platform::Vector3& player) {
    // With the default offsets, a player at (5, 0, 5) gives a start at (15, 0, 15) and a hover
    // point at (5, 2, 5).
    from_ = player + startOffset;
    to_ = player + approachOffset;
    PlaceDrone(from_);
    Show(drone, true);
    // A restart during the reanimation phase would otherwise carry the effect along on the
    // approach.
    Show(reanimationEffect, false);
    elapsed_ = 0;
    state_ = DroneState::MoveToPlayer;
    platform::Log::Info("[ReanimationDrone] Flying to the player", this);
}

bool ReanimationDroneView::Move(float deltaTime, float duration) {
    // The drone is placed before time is added, so the first call puts it exactly at from_. At 1.5
    // s of 3 s it is at fraction 0.5. A duration of zero skips this branch, so nothing is divided
    // by zero.
    if (elapsed_ < duration) {
        PlaceDrone(platform::Vector3::Slerp(from_, to_, elapsed_ / duration));
        elapsed_ += deltaTime;
        return false;
    }
    PlaceDrone(to_);
    return true;
}

void ReanimationDroneView::Advance(float deltaTime) {
    switch (state_) {
        case DroneState::None:
            return;
        case DroneState::MoveToPlayer:
            if (!Move(deltaTime, approachDuration)) return;
            Show(reanimationEffect, true);
            elapsed_ = 0;
            state_ = DroneState::Reanimation;
            return;
        case DroneState::Reanimation:
            elapsed_ += deltaTime;
            if (elapsed_ <= reanimationDuration) return;
            elapsed_ = 0;
            state_ = DroneState::MoveFromPlayer;
            Show(reanimationEffect, false);
            // The departure starts from where the drone's body really is; from the hover point (5,
            // 2, 5) the default exit offset leads to (15, 2, 15).
            if (platform::GameObject* body = drone.Get()) from_ = body->GetTransform().Position();
            to_ = from_ + exitOffset;
            // The one revive of this flight: the state has left Reanimation.
            if (PlayerDeathController* controller = followed_.Get()) controller->ReanimateUsingDrones();
            return;
        case DroneState::MoveFromPlayer:
            // The drone stays visible until Move reports arrival; None then makes further calls to
            // Advance do nothing until the next StartFlight.
            if (!Move(deltaTime, departureDuration)) return;
            state_ = DroneState::None;
            Show(drone, false);
            return;
    }
}

}  // namespace game::hud
