#pragma once
// Two collections of the item fixture ("Inventory", the bag, registered with a
// bound inventory manager, and a second one whose name a case sets) and
// stand-in game windows that record what they were asked and can refuse.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/items/InventoryManager.h"
#include "tests/game/items/ItemsFixture.h"
#include "tests/platform/engine/TestWorld.h"
#include "screens/inventory/slots/GameWindows.h"

namespace inventoryuitest {

// Records each request in order. Setting takesRecipe to false makes it refuse a recipe item.
struct StandInWorkbench : game::inventory::IWorkbenchWindow {
    bool visible = true;
    bool takesRecipe = true;
    std::vector<std::string> calls;
    bool IsVisible() const override { return visible; }
    // The comma records the call first and then gives the answer. True is reported although
    // nothing is moved.
    bool AddItem(game::InventoryItemBase&) override { return calls.push_back("add"), true; }
    bool SetRecipeItem(std::uint32_t, game::InventoryItemBase&) override { return calls.push_back("recipe"), takesRecipe; }
    void SetUpgradeItem(std::uint32_t, game::InventoryItemBase&) override { calls.push_back("upgrade"); }
    void RemoveItem(game::InventoryItemBase&) override { calls.push_back("remove"); }
    void ClearResults() override { calls.push_back("clear"); }
};

// Refuses each item it is offered, so the caller has to leave the item where it was.
struct StandInMechanism : game::inventory::IMechanismWindow {
    std::vector<std::string> calls;
    bool IsVisible() const override { return true; }
    void HighlightRequiredSlots(game::InventoryItemBase&) override { calls.push_back("highlight"); }
    bool AddItem(std::uint32_t, game::InventoryItemBase&) override { return calls.push_back("add"), false; }
    void ClearHighlights() override { calls.push_back("clear"); }
};

// One collection answers for the box, the card reader and the crafting ingredients, so a single
// object can stand for any of the three windows. It is not owned and must outlive the window.
struct StandInCollectionWindow : game::inventory::IBoxWindow,
                                 game::inventory::ICardReaderWindow,
                                 game::inventory::ICraftingLayoutWindow {
    explicit StandInCollectionWindow(game::ItemCollectionBase& shown) : collection(&shown) {}
    game::ItemCollectionBase* collection;
    bool visible = true;
    std::uint32_t requiredId = 0;
    bool IsVisible() const override { return visible; }
    game::ItemCollectionBase& BoxCollection() override { return *collection; }
    game::ItemCollectionBase& Reader() override { return *collection; }
    bool AnyBlueprintRequires(std::uint32_t id) const override { return id == requiredId; }
    game::ItemCollectionBase& Ingredients() override { return *collection; }
};

// Refers to two collections it does not own and counts the rebuilds asked of it.
struct StandInTransport : game::inventory::ITransportWindow {
    StandInTransport(game::ItemCollectionBase& fuelSlots, game::ItemCollectionBase& cargo)
        : fuel(&fuelSlots), items(&cargo) {}
    game::ItemCollectionBase* fuel;
    game::ItemCollectionBase* items;
    int rebuilds = 0;
    bool IsVisible() const override { return true; }
    game::ItemCollectionBase& Fuel() override { return *fuel; }
    game::ItemCollectionBase& Items() override { return *items; }
    void Rebuild() override { ++rebuilds; }
};

class GameSlotRoutingFixture : public platform::testing::TestWorld {
protected:
    GameSlotRoutingFixture() {
        parts.world.Bind();
        parts.world.eventBus = &parts.bus;
        // The 10 in each row is the stack maximum that the merge cases reckon with.
        parts.model.InjectBalance(std::vector<game::ItemConfig>{
            itemstest::Row(itemstest::kApple, "apple", 10), itemstest::Row(itemstest::kWood, "wood", 10),
            itemstest::Row(286, "fuel", 10), itemstest::Row(40, "fuel2", 10)});
        bag = itemstest::ItemCatalogueParts::MakeCollection(4, "Inventory");
        other = itemstest::ItemCatalogueParts::MakeCollection(4, "Chest");
        manager.Bind();
        manager.AddLootCollection(*bag);
    }
    ~GameSlotRoutingFixture() override {
        manager.Unbind();
        game::inventory::GameWindows::Current() = {};
    }

    // Fills every bag slot (with wood), so that nothing more fits.
    void FillBag() {
        // Slots that hold something are left alone, even when their stack is not full.
        for (std::uint32_t i = 0; i < bag->CollectionSize(); ++i)
            if (!bag->Item(i).item()) parts.Put(*bag, i, itemstest::kWood, 10);
    }

    // The units of an id over the bag, the other collection and `extra`.
    std::uint32_t Units(std::uint32_t id, const std::vector<game::ItemCollectionBase*>& extra = {}) const {
        // The bag and the other collection are already counted, so listing either in `extra` would
        // count it twice.
        std::uint32_t sum = bag->GetItemCount(id) + other->GetItemCount(id);
        for (const game::ItemCollectionBase* c : extra) sum += c->GetItemCount(id);
        return sum;
    }

    // Declared first and therefore destroyed last: the manager and the collections go before the
    // world they work with.
    itemstest::ItemCatalogueParts parts;
    game::InventoryManager manager;
    std::unique_ptr<game::ItemCollectionBase> bag;
    std::unique_ptr<game::ItemCollectionBase> other;
};

}  // namespace inventoryuitest
