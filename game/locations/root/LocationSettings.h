#pragma once
// The root of a location scene, one per scene. When it wakes it places the
// player at the spawn point (the nearest walkable point within 2, or the spawn
// point itself); while the scene lives it keeps the registries of the
// location's enemies and interactables and raises the process-wide
// EnemyAdded/EnemyRemoved events; it announces LocationSceneReadyEvent one
// frame after its first frame and LocationSceneClosedEvent when it goes.
//
// Registries hold weak references: an entry whose object is gone reads as
// empty and is skipped, never reached.

#include <cstdint>
#include <functional>
#include <vector>

#include "game/player/ILocationRoster.h"
#include "platform/codec/EnumNames.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class BaseCharacterController;
class InteractableObject;

enum class VehicleType : std::int32_t { Moto = 0, CrossCountryVehicle = 1, HangGlider = 2, None = 3 };
HF_ENUM(VehicleType, Moto, CrossCountryVehicle, HangGlider, None)

// One arrival spot per vehicle type (read by the vehicle arrival): the vehicle
// comes from DirectionPoint to ArrivalPoint, in DriveTime seconds when it
// drives, WalkTime when the player pushes it.
struct TransportSettings {
    VehicleType Vehicle = VehicleType::None;
    platform::WeakRef<platform::Transform> DirectionPoint;
    platform::WeakRef<platform::Transform> ArrivalPoint;
    float DriveTime = 3.0f;
    float WalkTime = 6.0f;
};
HF_RECORD(TransportSettings, Vehicle, DirectionPoint, ArrivalPoint, DriveTime, WalkTime)

class LocationSettings : public platform::Behaviour, public ILocationRoster {
    HF_TYPE_BODY(LocationSettings)
public:
    static constexpr float kSpawnSampleRadius = 2.0f;
    // The path-finding budget a location sets when it wakes: search iterations
    // per frame shared by its creatures' path searches.
    static constexpr int kPathfindingIterationsPerFrame = 400;

    // Scene settings.
    bool VehicleArrivalEnabled = false;
    platform::WeakRef<platform::Transform> PlayerSpawnPoint;
    platform::WeakRef<platform::Transform> LookAtTarget;
    platform::WeakRef<platform::Transform> BunkerEntryPoint;
    platform::WeakRef<platform::Transform> DeathPoint;
    std::int32_t EnemyArmorBonus = 0;
    std::vector<TransportSettings> TransportPoints;

    ~LocationSettings() override;

    static LocationSettings* Instance() { return instance_.Get(); }
    // Outlive scenes: subscribers see every enemy of every location come and go.
    static platform::Event<BaseCharacterController&>& EnemyAdded();
    static platform::Event<BaseCharacterController&>& EnemyRemoved();

    const std::vector<platform::WeakRef<BaseCharacterController>>& Enemies() const override { return enemies_; }
    std::vector<platform::WeakRef<InteractableObject>>& Interactables() { return interactables_; }

    // Appends (no duplicate test) and raises EnemyAdded.
    void RegisterEnemy(BaseCharacterController& enemy) override;
    // Removes the first occurrence; raises EnemyRemoved only when one was removed.
    void UnregisterEnemy(BaseCharacterController& enemy) override;
    // Removes every match, raising EnemyRemoved for each at its removal.
    void RemoveEnemiesWhere(const std::function<bool(BaseCharacterController&)>& predicate) override;
    // True while an enemy creature whose movement state is not Dead is registered.
    bool HasLiveEnemies() const;
    platform::Transform* PlayerDeathPoint() const override { return DeathPoint.Get(); }
    void ForgetDestroyedInteractables() override;

    void AddInteractable(InteractableObject& interactable);
    void RemoveInteractable(const InteractableObject& interactable);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void PlacePlayer();
    void ClearEnemies();
    platform::Routine AnnounceReady();

    static platform::WeakRef<LocationSettings> instance_;
    std::vector<platform::WeakRef<BaseCharacterController>> enemies_;
    std::vector<platform::WeakRef<InteractableObject>> interactables_;
    bool closed_ = false;
};
HF_TYPE(LocationSettings, "Survival.Locations.LocationSettings", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(LocationSettings, VehicleArrivalEnabled, PlayerSpawnPoint, LookAtTarget, BunkerEntryPoint, DeathPoint,
          EnemyArmorBonus, TransportPoints)

} // namespace game
