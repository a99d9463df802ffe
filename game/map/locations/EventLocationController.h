#pragma once
// Timed event sites (a plane crash, a car accident) that show up on the world
// map by chance each time the map scene has loaded: the emptier the player's
// energy, the likelier. At most one is on the map; it gets its lifetime at
// once. Created and started by the map's LocationsController, once per map.

#include <memory>
#include <optional>
#include <vector>

#include "framework/controllers/Controller.h"
#include "game/map/locations/LocationEntity.h"
#include "game/map/locations/LocationsModel.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class LocationsController;
struct SceneLoaded;

class EventLocationController : public framework::Controller<LocationsModel> {
    HF_TYPE_BODY(EventLocationController)
public:
    static constexpr float kChanceAtFullEnergy = 0.3f;

    void Inject() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void Initialize() override;

    // Rolls the chance with the next draw of the generator and spawns the first
    // available event location when it passes.
    void TrySpawn();
    // The event locations never retired or ready again whose way is open, in table order.
    std::vector<LocationEntity*> GetAvailableLocations() const;
    void Spawn(LocationEntity& location);
    // Replaces the generator (tests seed it).
    void SetRandom(std::int32_t seed) { random_ = std::make_unique<platform::SystemRandom>(seed); }
    // One draw: passes below 1 - energy / maximum + 0.3.
    bool RollChance();
    int Rolls() const { return rolls_; }

private:
    void OnSceneLoaded(const SceneLoaded& event);
    static bool IsAvailable(LocationsController& locations, LocationEntity& location);

    platform::WeakRef<LocationsController> locations_;
    std::unique_ptr<platform::SystemRandom> random_;
    bool subscribed_ = false;
    int rolls_ = 0;
};
HF_TYPE(EventLocationController, "Scripts.Map.MVC.Controller.EventLocationController",
        HF_BASES(framework::Controller<LocationsModel>), .module = "Game")

} // namespace game
