/*
 * FuelKey maps each vehicle to its own store key, and fuel reads and writes go through that
 * mapping, so a type without a key reads as 0 and can't be written. The chosen transport is kept
 * separately as a number and a name. Changes are stored before the bus or the direct listeners
 * hear of them.
 */
#include "game/core/manager/GameManagerTransportController.h"

#include <algorithm>

#include "framework/events/EventManager.h"
#include "game/core/prefs/PrefsStore.h"

namespace game {
namespace {

const char* FuelKey(TransportType type) {
    switch (type) {
        case TransportType::Moto: return "FuelMoto";
        case TransportType::CrossCountryVehicle: return "FuelCrossCountryVehicle";
        case TransportType::HangGlider: return "FuelHangGlider";
        case TransportType::None: break;
    }
    // Reached for None and also for a number outside the enum, which TravelTransport can return
    // because it casts the stored value unchecked.
    return nullptr;
}

} // namespace

float GameManagerTransportController::FuelMoto() const { return GetFuel(TransportType::Moto); }
float GameManagerTransportController::FuelCrossCountryVehicle() const {
    return GetFuel(TransportType::CrossCountryVehicle);
}
float GameManagerTransportController::FuelHangGlider() const { return GetFuel(TransportType::HangGlider); }

float GameManagerTransportController::GetFuel(TransportType type) const {
    const char* key = FuelKey(type);
    // The stored amount is returned without a cap, so after a capacity is lowered a larger amount
    // stays until the next AddFuel.
    return key ? PrefsStore::GetFloat(key, 0.0f) : 0.0f;
}

float GameManagerTransportController::GetFuelCapacity(TransportType type) const {
    switch (type) {
        case TransportType::Moto: return MotoCapacity;
        case TransportType::CrossCountryVehicle: return CrossCountryVehicleCapacity;
        case TransportType::HangGlider: return HangGliderCapacity;
        case TransportType::None: break;
    }
    return 0.0f;
}

void GameManagerTransportController::AddFuel(TransportType type, float fuelAddOrSub) {
    const char* key = FuelKey(type);
    if (!key) return;
    // With a capacity of 200, adding 50 to 190 stores 200, and removing 50 from 30 stores 0. The
    // event carries the limited total, not the delta.
    float fuel = GetFuel(type) + fuelAddOrSub;
    if (fuel < 0.0f) fuel = 0.0f;
    fuel = std::min(fuel, GetFuelCapacity(type));
    PrefsStore::SetFloat(key, fuel);
    if (Bus()) Bus()->Publish(FuelChangedEvent(type, fuel));
}

TransportType GameManagerTransportController::TravelTransport() const {
    // The default has to be None, since 0 would mean Moto to a player who never chose.
    return static_cast<TransportType>(
        PrefsStore::GetInt(kTravelTransportKey, static_cast<std::int32_t>(TransportType::None)));
}

void GameManagerTransportController::SetTravelTransport(TransportType value) {
    if (value == TravelTransport()) return;
    PrefsStore::SetInt(kTravelTransportKey, static_cast<std::int32_t>(value));
    OnTransportChanged(TravelTransport());
}

std::string GameManagerTransportController::TravelTransportName() const {
    return PrefsStore::GetString(kTravelTransportNameKey);
}

void GameManagerTransportController::SelectTravelTransport(TransportType type, const std::string& name) {
    // An unchanged type returns early inside SetTravelTransport, but the name is still written,
    // without OnTransportChanged.
    SetTravelTransport(type);
    PrefsStore::SetString(kTravelTransportNameKey, name);
}

} // namespace game
