/*
 * Rolls a chance whenever the "Locations" scene reports that it has loaded, and on success
 * activates the first event location that is ready and whose way is open. The locations controller
 * found by Inject does the readiness and window checks and the activation, while the model
 * remembers which event location is current. Without either of them a passed roll has no effect.
 */
#include "game/map/locations/EventLocationController.h"

#include "framework/controllers/ControllersManager.h"
#include "framework/events/EventManager.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerEnergyController.h"
#include "game/map/locations/LocationsController.h"
#include "game/map/scenes/SceneEvents.h"
#include "platform/runtime/DeviceClock.h"

namespace game {

void EventLocationController::Inject() {
    if (framework::ControllersManager* controllers = GetControllersManager()) {
        auto found = controllers->GetAll<LocationsController>();
        // Taken only when there is exactly one; with none or several the reference stays as it
        // was.
        if (found.size() == 1) locations_ = found.front();
    }
}

void EventLocationController::Subscribe() {
    if (subscribed_ || !GetEventManager()) return;
    GetEventManager()->Subscribe<SceneLoaded>(this, &EventLocationController::OnSceneLoaded);
    subscribed_ = true;
}

void EventLocationController::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    if (GetEventManager()) GetEventManager()->Unsubscribe<SceneLoaded>(this, &EventLocationController::OnSceneLoaded);
}

void EventLocationController::Initialize() {
    // Seeded by the clock: the device clock, which a headless run drives with
    // its frames, so that a scripted run rolls the same events every time.
    const std::int64_t clock = platform::DeviceClock::UtcNow().Ticks();
    // The mask keeps the low 31 bits, so the seed is never negative.
    random_ = std::make_unique<platform::SystemRandom>(static_cast<std::int32_t>(clock & 0x7fffffff));
}

void EventLocationController::OnSceneLoaded(const SceneLoaded& event) {
    if (event.Key == "Locations") TrySpawn();
}

bool EventLocationController::RollChance() {
    // Covers a roll made before Initialize, or before a seed was set.
    if (!random_) Initialize();
    ++rolls_;
    const double roll = random_->NextDouble();
    const GameManager* manager = GameManager::Instance();
    const float energy = manager ? manager->Energy().Energy() : GameManagerEnergyController::MaxEnergy();
    // At full energy the threshold is 0.3, at half 0.8. From 30 % of the maximum downwards it
    // reaches about 1, and as draws stay below 1 the roll then practically always passes.
    const float threshold = 1.0f - energy / GameManagerEnergyController::MaxEnergy() + kChanceAtFullEnergy;
    return roll < threshold;
}

void EventLocationController::TrySpawn() {
    // The draw comes before the other checks, so it advances the generator and the roll count even
    // when nothing can spawn.
    if (!RollChance()) return;
    LocationsController* locations = locations_.Get();
    if (!locations || !GetModel()) return;
    // Only the first match is wanted.
    for (LocationEntity* location : GetModel()->EventLocations()) {
        if (IsAvailable(*locations, *location)) {
            Spawn(*location);
            return;
        }
    }
}

bool EventLocationController::IsAvailable(LocationsController& locations, LocationEntity& location) {
    // A cooldown of -1 skips the respawn check; the window must be Way in either case.
    const bool ready = location.Cooldown() == -1 || locations.IsReadyToRespawn(location);
    return ready && locations.GetWindowType(location) == WindowType::Way;
}

std::vector<LocationEntity*> EventLocationController::GetAvailableLocations() const {
    std::vector<LocationEntity*> available;
    LocationsController* locations = locations_.Get();
    if (!locations || !GetModel()) return available;
    for (LocationEntity* location : GetModel()->EventLocations())
        if (IsAvailable(*locations, *location)) available.push_back(location);
    return available;
}

void EventLocationController::Spawn(LocationEntity& location) {
    LocationsController* locations = locations_.Get();
    LocationsModel* model = GetModel();
    if (!locations || !model) return;
    // While an event location is set, no second one is activated: the call only refreshes the
    // window of the current one, Way if active and None otherwise, and tells the listeners.
    if (model->EventLocation()) {
        if (LocationEntity* current = model->GetLocationEntity(*model->EventLocation())) {
            model->SetWindowType(*current,
                                 current->State() == LocationState::IsActive ? WindowType::Way : WindowType::None);
            locations->RaiseChanged(*current);
        }
        return;
    }
    // The location becomes the model's event location only after its activation has succeeded, so
    // a refusal leaves the place free for a later roll.
    if (!locations->ActivateLocation(location)) return;
    locations->EnsureExpireTime(location);
    model->SetWindowType(location, WindowType::Way);
    model->SetEventLocation(LocationsId(location.LocationId()));
}

} // namespace game
