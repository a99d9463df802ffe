#pragma once
// A vehicle's tank seen through the fuel slots of its window: pouring fuel
// items into the tank, drawing fuel back out into canisters, and what the
// fill and drain buttons and the gauges show. The tank itself is the game
// manager's, one per vehicle kind.
//
// Pouring stops at a full tank and leaves the remaining units in their slot.
// A poured canister of diesel gives back its empty bottle when the bag has
// room; drawing fuel needs room for the canister it fills.
//
// The buttons follow the slots that hold items; an empty slot beside a full
// one does not switch the fill button off.

#include <cstdint>
#include <string>
#include <vector>

#include "game/actors/mechanisms/ItemFuelCount.h"
#include "game/core/manager/GameManagerTransportController.h"

namespace game {

class ItemCollectionBase;

// The player's side of the exchange: whether one unit fits (telling the
// player when it does not) and the unit's delivery.
class ITransportItemReceiver {
public:
    virtual ~ITransportItemReceiver() = default;
    virtual bool CanReceive(std::uint32_t itemId) = 0;
    virtual void Receive(std::uint32_t itemId, const std::string& source) = 0;
};

// What the window shows for its fuel slots.
struct FuelView {
    bool fillShown = true;
    bool fillInteractable = false;
    bool drainShown = false;
    bool drainInteractable = false;
    float preview = 0.0f;       // level after pouring what the slots hold, over the capacity
    float level = 0.0f;         // level over the capacity
    float needleZ = 0.0f;       // degrees: -180 empty .. 0 .. full at -180
};

class TransportFuel {
public:
    static constexpr std::uint32_t kDiesel = 286;
    static constexpr std::uint32_t kEmptyBottle = 308;

    TransportFuel(GameManagerTransportController& tanks, TransportType type) : tanks_(tanks), type_(type) {}

    // "Moto", "CrossCountryVehicle", "HangGlider": the source of the items the tank gives.
    static std::string SourceName(TransportType type);
    static const ItemFuelCount* FindRow(const std::vector<ItemFuelCount>& rows, std::uint32_t itemId);

    // Units poured; each leaves its slot.
    std::uint32_t Fill(ItemCollectionBase& fuelSlots, const std::vector<ItemFuelCount>& rows,
                       ITransportItemReceiver& receiver);
    // Units drawn; each spends one drain item and gives one canister.
    std::uint32_t Drain(ItemCollectionBase& fuelSlots, const std::vector<ItemFuelCount>& rows,
                        ITransportItemReceiver& receiver);
    FuelView View(const ItemCollectionBase& fuelSlots, const std::vector<ItemFuelCount>& fuelRows,
                  const std::vector<ItemFuelCount>& drainRows) const;

private:
    static void RemoveOneUnit(ItemCollectionBase& slots, std::uint32_t slot);

    GameManagerTransportController& tanks_;
    TransportType type_;
};

}  // namespace game
