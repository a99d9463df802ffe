#include "game/map/popups/MapDieController.h"

#include <cstdint>

#include "framework/controllers/ControllersManager.h"
#include "framework/events/EventManager.h"
#include "game/core/events/GameEvents.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/map/locations/LocationsController.h"
#include "game/player/death/PlayerDeathController.h"

namespace game {
namespace {

std::optional<std::int32_t> PlayerDeathCount() {
    const PlayerDeathController* death = PlayerDeathController::Instance();
    const PlayerDeathData* data = death ? death->Data() : nullptr;
    if (!data) return std::nullopt;
    return data->DeathCount;
}

} // namespace

void MapDieController::Inject() {
    if (framework::ControllersManager* controllers = GetControllersManager())
        locations_ = controllers->Get<LocationsController>();
}

void MapDieController::Subscribe() {
    if (subscribed_ || !GetEventManager()) return;
    GetEventManager()->Subscribe<PlayerRestoredEvent>(this, &MapDieController::OnPlayerRestored);
    subscribed_ = true;
}

void MapDieController::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    if (GetEventManager()) GetEventManager()->Unsubscribe<PlayerRestoredEvent>(this, &MapDieController::OnPlayerRestored);
}

void MapDieController::RememberDeath(const LocationsId& currentLocation) {
    if (!GetModel()) return;
    GetModel()->SetDeathLocation(currentLocation);
    // The marker rule holds from the start: only timed locations carry it.
    DeathLocationChanged.Invoke(DeathLocation());
    Moved.Invoke(LocationsId(kHome), MoveType::Stay);
}

void MapDieController::OnLocationEntered(const LocationsId& id) {
    if (!GetModel()) return;
    const auto death = GetModel()->DeathLocation();
    if (death && *death == id) Clear();
}

void MapDieController::OnLocationExpired(LocationEntity& location) { OnLocationEntered(location.LocationId()); }

void MapDieController::OnPlayerRestored(const PlayerRestoredEvent&) {
    if (!GetModel()) return;
    if (const auto death = GetModel()->DeathLocation()) Moved.Invoke(*death, MoveType::Stay);
    Clear();
}

void MapDieController::Clear() {
    GetModel()->SetDeathLocation(std::nullopt);
    DeathLocationChanged.Invoke(std::nullopt);
}

std::optional<LocationsId> MapDieController::DeathLocation() const {
    const auto death = GetModel() ? GetModel()->DeathLocation() : std::nullopt;
    LocationsController* locations = locations_.Get();
    if (!death || !locations) return std::nullopt;
    const LocationEntity* entity = locations->GetLocationEntity(*death);
    if (!entity) return std::nullopt;
    if (entity->Config().MinTimeDestroy == 0 || entity->Config().LocationId == kHome) return std::nullopt;
    return death;
}

bool MapDieController::TakeUnseenRespawn() {
    const auto deaths = PlayerDeathCount();
    if (!deaths) return false;
    const bool known = PrefsStore::HasKey(kSeenDeathsKey);
    const std::int32_t seen = PrefsStore::GetInt(kSeenDeathsKey, 0);
    if (known && *deaths == seen) return false;
    PrefsStore::SetInt(kSeenDeathsKey, *deaths);
    return known && *deaths > seen;
}

void MapDieController::MarkRespawnsSeen() {
    if (const auto deaths = PlayerDeathCount()) PrefsStore::SetInt(kSeenDeathsKey, *deaths);
}

} // namespace game
