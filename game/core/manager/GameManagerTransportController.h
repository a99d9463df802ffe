#pragma once
// The chosen travel transport and the fuel of each vehicle, in PrefsStore.
// Fuel stays within [0, capacity]; the capacities are scene settings.
#include <cstdint>
#include <string>

#include "framework/events/IEvent.h"
#include "game/core/manager/ISaveSection.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

enum class TransportType : std::int32_t { Moto = 0, CrossCountryVehicle = 1, HangGlider = 2, None = 3 };

struct FuelChangedEvent : framework::IEvent {
    HF_EVENT_BODY(FuelChangedEvent)
    FuelChangedEvent(TransportType type, float fuel) : Type(type), Fuel(fuel) {}
    TransportType Type;
    float Fuel;
};
HF_TYPE(FuelChangedEvent, "Survival.Events.FuelChangedEvent", HF_BASES(framework::IEvent), .module = "Game")

class GameManagerTransportController : public SaveSection {
public:
    static constexpr const char* kTravelTransportKey = "TravelTransport";
    static constexpr const char* kTravelTransportNameKey = "TravelTransportName";
    // Set by the last trip of the world map: it was driven (the vehicle drives
    // onto the location) or made on foot (the player pushes the vehicle in).
    static constexpr const char* kWeDriveKey = "WeDrive";

    using SaveSection::SaveSection;

    float MotoCapacity = 200.0f;
    float CrossCountryVehicleCapacity = 400.0f;
    float HangGliderCapacity = 200.0f;

    float FuelMoto() const;
    float FuelCrossCountryVehicle() const;
    float FuelHangGlider() const;
    // 0 for None.
    float GetFuel(TransportType type) const;
    float GetFuelCapacity(TransportType type) const;
    // Adds (or with a negative delta removes) fuel within [0, capacity], stores
    // it and publishes FuelChangedEvent; None does nothing.
    void AddFuel(TransportType type, float fuelAddOrSub);

    TransportType TravelTransport() const;
    // Stores and announces only a change.
    void SetTravelTransport(TransportType value);
    std::string TravelTransportName() const;
    void SelectTravelTransport(TransportType type, const std::string& name);

    platform::Event<TransportType> OnTransportChanged;
};

} // namespace game
