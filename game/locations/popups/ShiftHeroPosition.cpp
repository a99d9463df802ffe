#include "game/locations/popups/ShiftHeroPosition.h"

#include <map>

#include "game/locations/doors/PlayerCollider.h"
#include "game/locations/hazards/LazerHandler.h"
#include "game/locations/exits/IExitGuards.h"
#include "game/locations/spawn/SpawnEnemyPortal.h"
#include "game/player/PlayerMainCharacterController.h"
#include "game/player/PlayerMovementController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/runtime/Log.h"
#include "ui/general/UiControllersLocator.h"

namespace game {
namespace {

std::map<int, std::function<void()>>& Followers() {
    static std::map<int, std::function<void()>> followers;
    return followers;
}

// The character is still arriving on the location: by vehicle, or walking in from its entry.
bool StillArriving() {
    if (PlayerMainCharacterController::ArrivingByVehicle()) return true;
    const PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    const PlayerMovementController* movement = player ? player->Movement() : nullptr;
    return movement && movement->State() == CharacterState::Arriving;
}

} // namespace

std::int32_t& ShiftHeroPosition::CurrentFloor() {
    static std::int32_t floor = 1;
    return floor;
}

int ShiftHeroPosition::AddFloorChanged(std::function<void()> handler) {
    static int next = 0;
    Followers().emplace(++next, std::move(handler));
    return next;
}

void ShiftHeroPosition::RemoveFloorChanged(int id) { Followers().erase(id); }

void ShiftHeroPosition::OnTriggerEnter(platform::Collider& other) {
    if (!IsPlayerCollider(other) || StillArriving()) return;
    busy_ = true;
    if (SpawnEnemyPortal* linked = portal.Get()) linked->StartSpawning();
    if (platform::GameObject* screen = blackout.Get()) screen->SetActive(true);
    ReleaseStick();
    StartRoutine(Move());
    CurrentFloor() = floor;
    platform::Log::Info("[Floors] " + GetGameObject().Name() + " moves the player to floor " + std::to_string(floor), this);
    // A copy: a follower may leave while it is told.
    const auto followers = Followers();
    for (const auto& [id, handler] : followers)
        if (Followers().count(id)) handler();
}

void ShiftHeroPosition::ReleaseStick() {
    // The HUD's relay tells its stick; a scene without one has no stick to release.
    if (IActionRelay* relay = general::UiControllersLocator::ActionRelay()) relay->Raise();
}

platform::Routine ShiftHeroPosition::Move() {
    const platform::WeakRef<ShiftHeroPosition> self(this);
    co_await platform::WaitSeconds(kStepSeconds);
    if (!self.Get()) co_return;
    if (PlayerMainCharacterController* player = PlayerMainCharacterController::Instance()) {
        platform::Transform& body = player->GetTransform();
        platform::NavMeshAgent* agent = player->GetComponent<platform::NavMeshAgent>();
        if (platform::Transform* to = target.Get()) {
            // A warp of the agent: switched off and on around a plain move, it is pushed
            // off its spot by the player's own obstacle and walks away.
            if (!agent || !agent->Warp(to->Position())) body.SetPosition(to->Position());
            if (agent) agent->ResetPath();
        }
        if (platform::Transform* face = lookAt.Get()) body.LookAt(face->Position());
    }
    ReleaseStick();
    co_await platform::WaitSeconds(kStepSeconds);
    if (!self.Get()) co_return;
    if (platform::GameObject* screen = blackout.Get()) screen->SetActive(false);
    busy_ = false;
    if (LazerHandler* beam = laser.Get()) beam->ResetCountdown();
}

} // namespace game
