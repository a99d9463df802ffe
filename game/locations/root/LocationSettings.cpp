/*
 * Makes itself the current location, places the player, and keeps the weak lists that enemies and
 * interactables are registered into. Awake takes over the instance slot and the roster service,
 * empties both lists and places the player; Start then tells the player that the scene is loaded
 * and a frame later publishes the ready event; OnDestroy reports the remaining enemies as removed
 * before it publishes the closed event. The slot and the service are given up only by the location
 * that still holds them, so a replaced one does not unseat its successor.
 */
#include "game/locations/root/LocationSettings.h"

#include <algorithm>
#include <string>

#include "framework/events/EventManager.h"
#include "game/locations/interactables/InteractableObject.h"
#include "game/locations/scene/PortalArrivalPoint.h"
#include "game/locations/scene/VehicleArrival.h"
#include "game/core/events/GameEvents.h"
#include "game/player/CharacterMovementController.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/runtime/Log.h"

namespace game {

platform::WeakRef<LocationSettings> LocationSettings::instance_;

platform::Event<BaseCharacterController&>& LocationSettings::EnemyAdded() { return ILocationRoster::EnemyAdded(); }

platform::Event<BaseCharacterController&>& LocationSettings::EnemyRemoved() { return ILocationRoster::EnemyRemoved(); }

LocationSettings::~LocationSettings() {
    // Covers a location that goes without OnDestroy; after OnDestroy has released the slot this
    // comparison fails and nothing more happens.
    if (instance_.Get() == this) {
        instance_.Reset();
        Serve(nullptr);
    }
}

void LocationSettings::Awake() {
    platform::NavMesh::SetPathfindingIterationsPerFrame(kPathfindingIterationsPerFrame);
    if (LocationSettings* previous = instance_.Get(); previous && previous != this) platform::Destroy(*previous);
    // Overwriting the slot also means that a teardown of the previous location that runs later
    // sees another owner and leaves the slot alone.
    instance_ = this;
    Serve(this);
    // The arrival point is handed this location before PlacePlayer reads the spawn references, so
    // a change it makes to them still takes effect.
    if (const PortalArrivalPoint* arrival = GetComponent<PortalArrivalPoint>()) arrival->ApplySpawn(*this);
    enemies_.clear();
    interactables_.clear();
    PlacePlayer();
}

void LocationSettings::PlacePlayer() {
    PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    platform::Transform* spawn = PlayerSpawnPoint.Get();
    if (!player || !spawn) return;
    platform::NavMeshAgent* agent = player->GetComponent<platform::NavMeshAgent>();
    // The agent is off while the position is written directly, since an active agent would steer
    // the transform itself.
    if (agent) agent->SetEnabled(false);
    player->HandleSceneArrival(BunkerEntryPoint.Get());
    // The ride keeps the agent off until the player steps off the vehicle.
    if (VehicleArrival::Begin(*this, *player)) return;
    // The arrival code owns the placement after a vehicle ride or a bunker door.
    if (!PlayerMainCharacterController::ArrivingByVehicle() && !player->JustEnteredBunker()) {
        platform::NavMeshHit hit;
        const platform::Vector3 target =
            platform::NavMesh::SamplePosition(spawn->Position(), hit, kSpawnSampleRadius, platform::NavMesh::AllAreas)
                ? hit.position
                : spawn->Position();
        player->GetTransform().SetPosition(target);
        if (platform::Transform* look = LookAtTarget.Get()) {
            platform::Vector3 at = look->Position();
            // Levels the look-at point with the player, so the turn is about the vertical axis
            // only: standing at height 1 with a target at height 3, the player looks at height 1
            // and does not tilt.
            at.y = target.y;
            player->GetTransform().LookAt(at);
        }
        platform::Log::Info("Location: player placed at (" + std::to_string(target.x) + ", " +
                                std::to_string(target.y) + ", " + std::to_string(target.z) + ")",
                            this);
    }
    if (agent) {
        agent->SetEnabled(true);
        // Brings the agent to wherever the player stands now, whether placed above or by the
        // arrival code.
        agent->Warp(player->GetTransform().Position());
    }
}

void LocationSettings::Start() { StartRoutine(AnnounceReady()); }

platform::Routine LocationSettings::AnnounceReady() {
    if (PlayerMainCharacterController* player = PlayerMainCharacterController::Instance())
        player->OnSceneLoaded(platform::SceneManager::GetActiveScene(), platform::LoadSceneMode::Single);
    // Whatever registers during this frame is in the lists before they are counted and the event
    // goes out.
    co_await platform::WaitFrames(1);
    platform::Log::Info("Location: " + std::to_string(interactables_.size()) + " interactables, " +
                            std::to_string(enemies_.size()) + " enemies",
                        this);
    if (framework::EventManager* bus = InteractableObject::Bus()) bus->Publish<LocationSceneReadyEvent>();
    platform::Log::Info("Location: LocationSceneReadyEvent published", this);
}

void LocationSettings::OnDestroy() {
    // Comes first, so handlers of EnemyRemoved still find this location as the instance and run
    // before the closed event.
    ClearEnemies();
    if (framework::EventManager* bus = InteractableObject::Bus()) bus->Publish<LocationSceneClosedEvent>();
    if (instance_.Get() == this) {
        instance_.Reset();
        Serve(nullptr);
    }
}

void LocationSettings::RegisterEnemy(BaseCharacterController& enemy) {
    enemies_.emplace_back(&enemy);
    EnemyAdded()(enemy);
}

void LocationSettings::UnregisterEnemy(BaseCharacterController& enemy) {
    auto found = std::find_if(enemies_.begin(), enemies_.end(),
                              [&](const auto& entry) { return entry.Address() == &enemy; });
    if (found == enemies_.end()) return;
    enemies_.erase(found);
    EnemyRemoved()(enemy);
}

void LocationSettings::RemoveEnemiesWhere(const std::function<bool(BaseCharacterController&)>& predicate) {
    // After a removal the index stays, because the next entry has slid into its place: with a and
    // b matching in [a, b, c], both go at index 0 and c is tested there. Size and entry are read
    // afresh each round, so no iterator is held across the event. Expired entries are stepped over
    // and stay listed.
    for (std::size_t i = 0; i < enemies_.size();) {
        BaseCharacterController* enemy = enemies_[i].Get();
        if (enemy && predicate(*enemy)) {
            enemies_.erase(enemies_.begin() + static_cast<std::ptrdiff_t>(i));
            EnemyRemoved()(*enemy);
        } else {
            ++i;
        }
    }
}

bool LocationSettings::HasLiveEnemies() const {
    // An expired entry, a character that is not an enemy creature and one without a movement
    // controller all count as not live.
    return std::any_of(enemies_.begin(), enemies_.end(), [](const auto& entry) {
        const BaseCharacterController* enemy = entry.Get();
        const CharacterMovementController* movement =
            enemy && enemy->IsEnemyCreature() ? enemy->MovementController() : nullptr;
        return movement && movement->State() != CharacterState::Dead;
    });
}

void LocationSettings::ClearEnemies() {
    // Copied first: a handler may unregister.
    const auto entries = enemies_;
    for (const auto& entry : entries)
        if (BaseCharacterController* enemy = entry.Get()) EnemyRemoved()(*enemy);
    enemies_.clear();
}

void LocationSettings::ForgetDestroyedInteractables() {
    std::erase_if(interactables_, [](const auto& entry) { return !entry; });
}

void LocationSettings::AddInteractable(InteractableObject& interactable) {
    // Adding the same object twice leaves one entry, unlike RegisterEnemy, which may list an enemy
    // twice.
    const bool present = std::any_of(interactables_.begin(), interactables_.end(),
                                     [&](const auto& entry) { return entry.Address() == &interactable; });
    if (!present) interactables_.emplace_back(&interactable);
}

void LocationSettings::RemoveInteractable(const InteractableObject& interactable) {
    std::erase_if(interactables_, [&](const auto& entry) { return entry.Address() == &interactable; });
}

} // namespace game
