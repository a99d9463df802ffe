#include <benchmark/benchmark.h>

#include "bench/game/items/ShippedItems.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/InventoryUI.h"
#include "game/items/equipment/CharacterEquipment.h"
#include "game/items/equipment/CharacterUI.h"
#include "game/items/kinds/EquippableInventoryItem.h"
#include "game/items/stats/StatsCollection.h"

namespace {

class Wearer : public game::ICharacterStats, public game::IEquippableCharacter {
public:
    explicit Wearer(const game::ItemDatabase& database) : provider_(database) {
        stats_.dataProviders.push_back(&provider_);
        stats_.Prepare();
    }
    game::StatsCollection& Stats() override { return stats_; }
    const game::StatsCollection& Stats() const override { return stats_; }
    game::StatsCollection* EquipmentStats() override { return &stats_; }
    game::CharacterEquipmentHandlerBase* equipmentHandler() override { return nullptr; }

private:
    game::StatsProvider provider_;
    game::StatsCollection stats_;
};

// A knife and a leather jacket on, a 10-slot backpack on and all 40 inventory
// slots full: each iteration puts the 12-slot backpack on (the 10-slot one
// takes its freed slot) and then the 10-slot one back. Two bag changes per
// iteration, the wearer's stats and the inventory's size following each.
void BM_EquipBagWithWeaponArmourAndFortyFullSlots(benchmark::State& state) {
    bench::ShippedItems items;
    const game::ItemTables& tables = items.tables;
    game::ItemWorld& world = items.world;
    game::ItemController& controller = items.controller;
    game::InventoryManager& manager = items.manager;
    game::InventoryUI inventory;
    inventory.collectionName = "Inventory";
    inventory.InitialCollectionSize(30);
    inventory.Awake();
    manager.AddLootCollection(inventory);
    game::CharacterUI equipment;
    for (const char* name : {"Head", "Body", "Legs", "Boots", "Weapon", "Bag"}) {
        game::EquippableSlot slot;
        slot.SlotName = name;
        slot.equipmentTypes = {name};
        slot.kind = static_cast<game::EquipmentSlotKind>(equipment.slotDefinitions.size());
        equipment.slotDefinitions.push_back(slot);
    }
    equipment.extendingCollectionRef = &inventory;
    equipment.Awake();
    manager.AddEquipmentCollection(equipment);
    Wearer wearer(tables.database);
    world.currentPlayer = &wearer;
    equipment.character(&wearer);

    auto wear = [&](std::uint32_t id) -> game::EquippableInventoryItem& {
        auto& item = dynamic_cast<game::EquippableInventoryItem&>(controller.InstantiateItemView(id));
        equipment.EquipItem(*item.GetBestEquipSlot(equipment), item);
        return item;
    };
    wear(1);   // knife
    wear(420);  // leather jacket
    game::EquippableInventoryItem& small = wear(39);  // military backpack, 10 slots
    auto& big = dynamic_cast<game::EquippableInventoryItem&>(controller.InstantiateItemView(58));
    inventory.SetItem(0, &big);
    for (std::uint32_t i = 1; i < inventory.CollectionSize(); ++i)
        inventory.SetItem(i, &controller.InstantiateItemView(21));
    if (inventory.CollectionSize() != 40 || inventory.GetEmptySlotCount(true) != 0) state.SkipWithError("setup");

    for (auto _ : state) {
        const bool on = big.Use() == 1 && small.Use() == 1;
        benchmark::DoNotOptimize(on);
        if (!on || inventory.CollectionSize() != 40) {
            state.SkipWithError("a bag change was refused");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * 2);
    equipment.character(nullptr);
    world.currentPlayer = nullptr;
}
BENCHMARK(BM_EquipBagWithWeaponArmourAndFortyFullSlots);

}  // namespace
