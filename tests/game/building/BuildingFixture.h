/*
 * Builds everything a building test needs in the constructor: item rows first, then the bound
 * inventory, then blueprints with their categories, costs and results, and the catalogue component
 * last. Tests fetch a blueprint by id with Of, wrap it in a piece with Item, and put it into a
 * model from MakeModel with Place. Models made by one fixture share the event bus, the prefs
 * tables and the folder, so a second model starts from the layout that was last stored.
 */
#pragma once
// A small home base world: a headless engine with its own PrefsStore tables,
// an item catalogue and a blueprint catalogue of a few building, furniture and
// mechanism blueprints (each blueprint's id is its result item's id), a bound
// inventory manager, and a temporary folder for the old layout files.

#include <memory>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/building/BuildingItemsModel.h"
#include "game/crafting/BlueprintCatalog.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/crafting/BlueprintModel.h"
#include "game/items/InventoryManager.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/MainThreadDispatcher.h"
#include "tests/game/GameWorld.h"
#include "tests/game/items/ItemsFixture.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace buildingtest {

// Each number except kPlanks is both an item id and a blueprint id. The category lists in the
// constructor repeat these numbers as text, so a changed or added id must be changed there too.
enum : std::int32_t {
    kFloor0 = 100,   // floor, level 0
    kFloor1 = 101,   // floor, level 1
    kBigFloor = 102, // 2 x 2 floor, level 1
    kWall1 = 110,    // wall on a level-1 floor, improves to kWall2
    kWall2 = 111,
    kChest = 120,    // 2 x 2 furniture on a level-1 floor
    kTable = 121,    // 1 x 3 furniture (one row, three columns)
    kShelf = 122,    // 3 x 3 furniture
    kStool = 123,    // 1 x 1 furniture
    kRug = 124,      // 2 x 3 furniture (two rows, three columns)
    kBikeFrame = 130, // a vehicle part, assembled into kBike
    kBike = 131,     // assembled vehicle, level 2
    kPlanks = 5,     // a resource
};

// Row counts cells along j and col counts cells along i, so a 1 x 3 piece is three cells wide in
// i. The defaults give a one-cell piece of level 1.
inline game::CraftingBlueprintConfig Blueprint(std::int32_t id, game::ConstructionType kind, std::int32_t level = 1,
                                               std::int32_t row = 1, std::int32_t col = 1) {
    game::CraftingBlueprintConfig config;
    config.BlueprintId = id;
    config.ConstructionType = kind;
    config.Level = level;
    config.Row = row;
    config.Col = col;
    // By default a piece needs floors of level 1 under it. Floors, the bike frame and the bike
    // replace this in the constructor.
    config.NeedConstructionType = game::ConstructionType::Floor;
    config.NeedConstructionLevel = 1;
    return config;
}

class BuildingFixture : public gametest::PrefsWorld, protected itemstest::ItemCatalogueParts {
protected:
    BuildingFixture() {
        world.Bind();
        world.itemDatabase = &database;
        world.eventBus = &bus;
        std::vector<game::ItemConfig> items = {itemstest::Row(kPlanks, "Planks", 50)};
        // The blueprint configs below carry no name, yet the tests expect BlueprintName to read
        // "Wall 1" for kWall1, so these spellings matter to the item tests.
        const std::pair<std::int32_t, const char*> names[] = {
            {kFloor0, "Floor 0"}, {kFloor1, "Floor 1"}, {kBigFloor, "Big Floor"}, {kWall1, "Wall 1"},
            {kWall2, "Wall 2"},   {kChest, "Chest"},    {kTable, "Table"},        {kShelf, "Shelf"},
            {kStool, "Stool"},    {kRug, "Rug"}, {kBikeFrame, "Bike Frame"}, {kBike, "Bike"}};
        for (const auto& [id, name] : names) items.push_back(itemstest::Row(static_cast<std::uint32_t>(id), name, 1));
        model.InjectBalance(items);
        controller.Initialize();
        inventory.Bind();

        using K = game::ConstructionType;
        // Level 0 is below the level 1 that walls and furniture ask for, so this floor lies under
        // a piece without supporting it.
        auto floor0 = Blueprint(kFloor0, K::Floor, 0);
        auto floor1 = Blueprint(kFloor1, K::Floor, 1);
        auto bigFloor = Blueprint(kBigFloor, K::Floor, 1, 2, 2);
        // Without this a floor would keep the default need and ask for another floor beneath it.
        for (auto* floor : {&floor0, &floor1, &bigFloor}) floor->NeedConstructionType = K::Ground;
        auto wall1 = Blueprint(kWall1, K::Construction, 1);
        // The shared ImproveName with levels 1 and 2 makes kWall2 the improvement of kWall1.
        wall1.ImproveName = "Wall";
        wall1.MaxDurability = 80.0f;
        auto wall2 = Blueprint(kWall2, K::Construction, 2);
        wall2.ImproveName = "Wall";
        auto frame = Blueprint(kBikeFrame, K::Furniture, 1);
        frame.IsCanAssembled = true;
        // The frame and the bike share this name at levels 1 and 2, which leads from the part to
        // the assembled vehicle and lets both be counted together.
        frame.AssembledName = "Bike";
        frame.NeedConstructionType = K::GroundOrFloor;
        auto bike = Blueprint(kBike, K::VehicleCompleted, 2);
        bike.IsCanAssembled = true;
        bike.AssembledName = "Bike";
        bike.ImproveName = "Bike";
        bike.NeedConstructionType = K::GroundOrFloor;
        std::vector<game::CraftingBlueprintConfig> blueprints = {
            floor0, floor1, bigFloor, wall1, wall2, Blueprint(kChest, K::Furniture, 1, 2, 2),
            Blueprint(kTable, K::Furniture, 1, 1, 3), Blueprint(kShelf, K::Furniture, 1, 3, 3),
            Blueprint(kStool, K::Furniture), Blueprint(kRug, K::Furniture, 1, 2, 3), frame, bike};
        std::vector<game::CraftingBlueprintResultItemsConfig> results;
        for (const auto& blueprint : blueprints) results.push_back({blueprint.BlueprintId, 1, blueprint.BlueprintId});
        // The frame is of type Furniture but is listed under Mechanism, so the Furniture list has
        // five entries and not six.
        blueprintModel.InjectBalance(std::vector<game::CraftingCategoryConfig>{
            Category("Building", "100;101;102;110;111"), Category("Furniture", "120;121;122;123;124"),
            Category("Mechanism", "130;131")});
        // The move gives the configs away, so the result rows had to be derived from them before
        // this point.
        blueprintModel.InjectBalance(std::move(blueprints));
        // Each row reads blueprint, count, item: kWall2 costs 4 planks and one kWall1. No other
        // blueprint has a cost here.
        blueprintModel.InjectBalance(std::vector<game::CraftingBlueprintRequiredItemsConfig>{{kWall2, 4, kPlanks},
                                                                                             {kWall2, 1, kWall1}});
        blueprintModel.InjectBalance(std::move(results));
        blueprintModel.Initialize();
        catalog = &catalogObject.AddComponent<game::BlueprintCatalog>();
        catalog->SetModel(&blueprintModel);
        catalog->Initialize();
    }
    // Work still queued for the main thread is dropped here so that it cannot run into the next
    // test.
    ~BuildingFixture() override {
        platform::MainThreadDispatcher::Clear();
        inventory.Unbind();
    }

    static game::CraftingCategoryConfig Category(std::string id, std::string list) {
        game::CraftingCategoryConfig row;
        row.CategoryId = std::move(id);
        row.ListBlueprints = std::move(list);
        return row;
    }

    // The id must belong to a blueprint; kPlanks is only an item. Tests compare the addresses of
    // the results, so they rely on the catalogue giving the same object for the same id.
    const game::BlueprintEntity& Of(std::int32_t id) const {
        const game::BlueprintEntity* found = catalog->GetBlueprint(id);
        EXPECT_NE(found, nullptr) << id;
        return *found;
    }

    // The model reads the stored layout while it is constructed, and holds no home storage until
    // SetHomeStorage is called.
    std::unique_ptr<game::BuildingItemsModel> MakeModel() {
        return std::make_unique<game::BuildingItemsModel>(nullptr, &bus, folder.Path());
    }

    // A new item of blueprint id anchored at (i, j) on edge, named after the blueprint.
    std::unique_ptr<game::BuildingItem> Item(std::int32_t id, std::int32_t i, std::int32_t j,
                                             game::CellEdge edge = game::CellEdge::Left, float angle = 0.0f) {
        const game::BlueprintEntity& blueprint = Of(id);
        return std::make_unique<game::BuildingItem>(blueprint.GetName(), blueprint, game::BuildingCell(i, j, edge), angle);
    }
    // Adds the piece without asking any placement rule, so tests can set up layouts the rules
    // would refuse, such as two floors on one cell.
    game::BuildingItem& Place(game::BuildingItemsModel& target, std::int32_t id, std::int32_t i, std::int32_t j,
                              game::CellEdge edge = game::CellEdge::Left) {
        return target.AddItem(Item(id, i, j, edge));
    }

    // Bound for the whole test by the constructor; a test that unbinds it to hide the catalogue
    // has to bind it again.
    game::InventoryManager inventory;
    game::BlueprintModel blueprintModel;
    platform::GameObject& catalogObject = platform::GameObject::Create("Crafting");
    game::BlueprintCatalog* catalog = nullptr;
    platform::testing::TemporaryFolder folder;
};

} // namespace buildingtest
