/*
 * Trades units between a window's fuel slots and a vehicle's tank, and works out what the buttons
 * and gauges show. Fill and Drain walk the slots, use FindRow to learn how much fuel one unit
 * stands for, change the tank unit by unit and take the spent unit out through RemoveOneUnit. View
 * repeats their fuel-level tests without changing anything, so a change to those tests has to be
 * made in both places.
 */
#include "game/actors/mechanisms/TransportFuel.h"

#include "game/items/InventoryItemBase.h"
#include "game/items/ItemWorld.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"

namespace game {

std::string TransportFuel::SourceName(TransportType type) {
    switch (type) {
    case TransportType::Moto: return "Moto";
    case TransportType::CrossCountryVehicle: return "CrossCountryVehicle";
    case TransportType::HangGlider: return "HangGlider";
    case TransportType::None: break;
    }
    return "None";
}

// Row ids are signed, so a negative one is skipped before the cast: -1 would otherwise become
// 4294967295 and could match an item. The first matching row wins. The pointer leads into the
// caller's vector and is good only while that vector stays unchanged.
const ItemFuelCount* TransportFuel::FindRow(const std::vector<ItemFuelCount>& rows, std::uint32_t itemId) {
    for (const ItemFuelCount& row : rows)
        if (row.ItemId >= 0 && static_cast<std::uint32_t>(row.ItemId) == itemId) return &row;
    return nullptr;
}

void TransportFuel::RemoveOneUnit(ItemCollectionBase& slots, std::uint32_t slot) {
    ICollectionItem& view = slots.Item(slot);
    InventoryItemBase* item = view.item();
    if (!item) return;
    // A stack of 3 becomes 2 and keeps its slot; a stack of 1 goes on to the removal below.
    if (item->CurrentStackSize() > 1) {
        item->CurrentStackSize(item->CurrentStackSize() - 1);
        view.Repaint();
        return;
    }
    // The item leaves the collection before it is queued for destruction, so the slot does not go
    // on holding a dying object.
    slots.RemoveItem(*item);
    if (ItemWorld* world = ItemWorld::Current()) world->DestroyLater(item);
}

std::uint32_t TransportFuel::Fill(ItemCollectionBase& fuelSlots, const std::vector<ItemFuelCount>& rows,
                                  ITransportItemReceiver& receiver) {
    std::uint32_t poured = 0;
    for (std::uint32_t slot = 0; slot < fuelSlots.CollectionSize(); ++slot) {
        InventoryItemBase* item = fuelSlots.Item(slot).item();
        const ItemFuelCount* row = item ? FindRow(rows, item->ID()) : nullptr;
        if (!row) continue;
        // Id and count are read before the loop because RemoveOneUnit shrinks the stack and
        // finally gives the item up. Testing against the live size would also stop early: a stack
        // of 4 would pour only 2.
        const std::uint32_t id = item->ID();
        const std::uint32_t units = item->CurrentStackSize();
        for (std::uint32_t unit = 0; unit < units; ++unit) {
            // Any free space admits a whole unit: at 95 of 100, a unit worth 10 is still spent.
            // The break leaves only this slot, but the later ones meet the same test before their
            // first unit.
            if (tanks_.GetFuel(type_) >= tanks_.GetFuelCapacity(type_)) break;
            tanks_.AddFuel(type_, row->amount);
            // The bag is asked about room only for diesel, and a full bag costs the bottle without
            // stopping the pouring.
            if (id == kDiesel && receiver.CanReceive(kEmptyBottle)) receiver.Receive(kEmptyBottle, SourceName(type_));
            RemoveOneUnit(fuelSlots, slot);
            ++poured;
        }
    }
    return poured;
}

std::uint32_t TransportFuel::Drain(ItemCollectionBase& fuelSlots, const std::vector<ItemFuelCount>& rows,
                                   ITransportItemReceiver& receiver) {
    std::uint32_t drawn = 0;
    for (std::uint32_t slot = 0; slot < fuelSlots.CollectionSize(); ++slot) {
        InventoryItemBase* item = fuelSlots.Item(slot).item();
        const ItemFuelCount* row = item ? FindRow(rows, item->ID()) : nullptr;
        if (!row) continue;
        const std::uint32_t units = item->CurrentStackSize();
        for (std::uint32_t unit = 0; unit < units; ++unit) {
            // The tank must hold a full canister's worth, so drawing cannot take it below zero:
            // with 25 in the tank, 10 per canister and 3 drain items, two are spent and the third
            // stays.
            if (!receiver.CanReceive(kDiesel) || tanks_.GetFuel(type_) < row->amount) continue;
            tanks_.AddFuel(type_, -row->amount);
            receiver.Receive(kDiesel, SourceName(type_));
            RemoveOneUnit(fuelSlots, slot);
            ++drawn;
        }
    }
    return drawn;
}

FuelView TransportFuel::View(const ItemCollectionBase& fuelSlots, const std::vector<ItemFuelCount>& fuelRows,
                             const std::vector<ItemFuelCount>& drainRows) const {
    FuelView view;
    const float level = tanks_.GetFuel(type_);
    const float capacity = tanks_.GetFuelCapacity(type_);
    // A tank without capacity gets scale 0, so the gauges read 0 instead of dividing by zero.
    const float scale = capacity > 0.0f ? 1.0f / capacity : 0.0f;
    bool anyHeld = false;
    for (const auto& slot : fuelSlots.Items()) {
        const InventoryItemBase* item = slot->item();
        // An empty slot says nothing about the buttons while another slot holds an item.
        if (!item) continue;
        anyHeld = true;
        if (const ItemFuelCount* row = FindRow(fuelRows, item->ID())) {
            view.fillShown = true;
            view.drainShown = false;
            // With 20 of 100 in the tank and 3 units worth 10 each, the preview is 0.5.
            view.preview = (level + row->amount * static_cast<float>(item->CurrentStackSize())) * scale;
            view.fillInteractable = level < capacity;
        }
        // Tested after the fuel rows, so an item listed in both shows the drain button.
        if (const ItemFuelCount* row = FindRow(drainRows, item->ID())) {
            view.drainShown = true;
            view.fillShown = false;
            view.drainInteractable = row->amount <= level;
        }
    }
    if (!anyHeld) {
        view.fillShown = true;
        view.fillInteractable = false;
        view.drainShown = false;
    }
    view.level = level * scale;
    // The needle stands at 0 for an empty tank, -90 for a half-full one and -180 for a full one.
    view.needleZ = -180.0f * level * scale;
    return view;
}

}  // namespace game
