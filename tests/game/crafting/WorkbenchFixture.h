#pragma once
// A workbench on a headless engine: items with stack limits 10, 20 and 50, a
// "Bench" category over hand-written rows, a clock the test moves, and a
// restart that saves, destroys and makes the workbench again over the same
// preferences tables.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/events/PlayerActionEvents.h"
#include "game/crafting/BlueprintCatalog.h"
#include "game/crafting/BlueprintModel.h"
#include "game/crafting/ContainerStorage.h"
#include "game/items/grants/StatusStatsProvider.h"
#include "game/crafting/WorkbenchController.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "tests/game/GameWorld.h"
#include "tests/game/items/ItemsFixture.h"

namespace craftingtest {

enum : std::uint32_t {
    kWood = 5,    // stack 10
    kCloth = 7,   // stack 20
    kStoneW = 3,  // stack 50
    kNailsW = 9,  // stack 50
};

// Counts the results a workbench reports.
class CraftedCounter : public platform::Object {
    HF_TYPE_BODY(CraftedCounter)
public:
    int count = 0;
    void OnCrafted(const game::ItemCraftedEvent&) { ++count; }
};
HF_TYPE(CraftedCounter, "Tests.Crafting.CraftedCounter", HF_BASES(platform::Object))

class WorkbenchFixture : public gametest::PrefsWorld, protected itemstest::ItemCatalogueParts {
public:
    static constexpr std::int32_t kT0 = 1'700'000'000;

    WorkbenchFixture() {
        world.Bind();
        world.itemDatabase = &database;
        world.eventBus = &bus;
        model.InjectBalance(std::vector<game::ItemConfig>{itemstest::Row(kWood, "Wood", 10),
                                                          itemstest::Row(kCloth, "Cloth", 20),
                                                          itemstest::Row(kStoneW, "Stone", 50),
                                                          itemstest::Row(kNailsW, "Nails", 50)});
        controller.Initialize();
        manager.Bind();
        bus.Subscribe<game::ItemCraftedEvent>(&crafted, &CraftedCounter::OnCrafted);
    }
    // The workbench goes before the item catalogue that owns the items in its
    // collections, not with the scene when the engine goes after it.
    ~WorkbenchFixture() override {
        if (bench) platform::DestroyImmediate(bench->GetGameObject());
        manager.Unbind();
    }

    static game::CraftingBlueprintConfig Recipe(std::int32_t id, float seconds) {
        game::CraftingBlueprintConfig row;
        row.BlueprintId = id;
        row.CraftingTimeDuration = seconds;
        return row;
    }
    static game::CraftingBlueprintConfig Level(std::int32_t id, std::int32_t level, float factor) {
        game::CraftingBlueprintConfig row;
        row.BlueprintId = id;
        row.WorkbenchLevel = level;
        row.WorkbenchSpeedFactor = factor;
        return row;
    }

    // The "Bench" category lists `recipes` and the upgrade blueprints `upgrades` (ids joined by ";").
    game::BlueprintCatalog& MakeCatalog(std::vector<game::CraftingBlueprintConfig> blueprints,
                                        std::vector<game::CraftingBlueprintRequiredItemsConfig> required,
                                        std::vector<game::CraftingBlueprintResultItemsConfig> results,
                                        std::string recipes, std::string upgrades = "") {
        game::CraftingCategoryConfig category;
        category.CategoryId = "Bench";
        category.ListBlueprints = std::move(recipes);
        category.ListUpgradeBlueprints = std::move(upgrades);
        blueprintModel.InjectBalance(std::vector<game::CraftingCategoryConfig>{category});
        blueprintModel.InjectBalance(std::move(blueprints));
        blueprintModel.InjectBalance(std::move(required));
        blueprintModel.InjectBalance(std::move(results));
        blueprintModel.Initialize();
        game::BlueprintCatalog& catalog = catalogObject.AddComponent<game::BlueprintCatalog>();
        catalog.SetModel(&blueprintModel);
        catalog.Initialize();
        return catalog;
    }

    const game::BlueprintEntity& BlueprintOf(std::int32_t id) {
        const game::BlueprintEntity* blueprint = game::BlueprintCatalog::Instance()->GetBlueprint(id);
        EXPECT_NE(blueprint, nullptr) << id;
        return *blueprint;
    }

    // Makes the workbench and runs its start-up; a stored record and stored items are loaded.
    game::WorkbenchController& Open() {
        platform::GameObject& go = platform::GameObject::Create("Workbench");
        go.SetActive(false);
        go.AddComponent<game::ContainerStorage>();
        game::WorkbenchController& made = go.AddComponent<game::WorkbenchController>();
        made.categoryId = "Bench";
        made.uniqueName = "Bench 1";
        made.clock = [this] { return now; };
        made.bus = &bus;
        made.productionModifier = &production;
        go.SetActive(true);
        Step();
        bench = &made;
        return made;
    }

    // A save point, then the game closes.
    void Close() {
        bench->SaveAll();
        platform::DestroyImmediate(bench->GetGameObject());
        bench = nullptr;
    }

    game::WorkbenchController& Restart(std::int32_t secondsAway) {
        Close();
        now += secondsAway;
        return Open();
    }

    void Put(game::ItemCollectionBase& collection, std::uint32_t slot, std::uint32_t id, std::uint32_t stack) {
        itemstest::ItemCatalogueParts::Put(collection, slot, id, stack);
    }

    static std::uint32_t Count(const game::ItemCollectionBase& collection, std::uint32_t id) {
        return collection.GetItemCount(id);
    }

    // "id x stack" per slot, "-" for an empty one.
    static std::vector<std::string> Slots(const game::ItemCollectionBase& collection) {
        std::vector<std::string> out;
        for (const auto& slot : collection.Items()) {
            const game::InventoryItemBase* item = slot->item();
            out.push_back(item ? std::to_string(item->ID()) + "x" + std::to_string(item->CurrentStackSize()) : "-");
        }
        return out;
    }

    game::InventoryManager manager;
    game::BlueprintModel blueprintModel;
    platform::GameObject& catalogObject = platform::GameObject::Create("Crafting");
    game::PercentModifier production;
    std::int32_t now = kT0;
    CraftedCounter crafted;
    game::WorkbenchController* bench = nullptr;
};

} // namespace craftingtest
