/*
 * Sets up everything a test of the building assistant needs and gives it short verbs to play with.
 * The constructor builds in a fixed order, from items and templates over inventory, blueprints and
 * model to the scene, because each stage uses the ones before it. The home object stays inactive
 * until StartAssistant, so a test first adds saved items or changes a config and then wakes it.
 * Build and Select drive the assistant, while ItemAt, Held, HintText, heard and calls show what
 * came of it.
 */
#pragma once
// A home scene for the building assistant, made in code: a 12 x 10 ground of
// 1 x 1 cells (columns 1-10, rows 1-8), the roots, a cell cursor, a hint panel,
// object templates for every building and furniture item, a bag of 30 slots
// that the home storage counts, and the building model over the test's own
// preferences. Every call the assistant makes into its neighbours is recorded.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/building/BuildingItemsModel.h"
#include "game/building/BuildingTypes.h"
#include "game/building/IHomeStorageCounts.h"
#include "game/building/assistant/BuildingAssistant.h"
#include "game/building/messenger/BuildingWindowEvents.h"
#include "game/building/messenger/EventMessenger.h"
#include "game/building/objects/BuildingController.h"
#include "game/building/objects/BuildingHintController.h"
#include "game/core/events/PlayerActionEvents.h"
#include "game/crafting/BlueprintCatalog.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/crafting/BlueprintModel.h"
#include "game/items/InventoryManager.h"
#include "game/loot/BoxTrigger.h"
#include "game/LootTypes.h"
#include "game/loot/PrefsContainerSaver.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/runtime/MainThreadDispatcher.h"
#include "platform/ui/widgets/Text.h"
#include "tests/game/building/BuildingFixture.h"
#include "tests/game/GameWorld.h"
#include "tests/game/items/ItemsFixture.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "game/items/storage/HomeStorageInventory.h"

namespace assistanttest {

// Item ids; each blueprint's id is its result item's id.
enum : std::int32_t {
    kPlanks = 5,   // stack 50
    kNails = 6,    // stack 50
    kFloor = 100,  // floor on the ground, 2 planks
    kWall1 = 110,  // wall on a floor, 5 planks and 1 nail; improves to kWall2
    kWall2 = 111,  // 3 planks and a Wall 1 (the wall improved is not paid again)
    kChest1 = 120, // 1 x 1 furniture with a box; improves to kChest2
    kChest2 = 121, // 3 planks
    kTable = 122,  // 1 x 3 furniture that turns about its RotatePoint; its results: a Table and a nail
    kStool = 123,  // at most 2 of them
    kCart = 124,      // a mechanism's part, assembled into kCartDone (furniture, in place)
    kCartDone = 125,
    kBikeFrame = 126, // a mechanism's part, assembled into kBike (a vehicle, in its slot)
    kBike = 127,
};

// The two materials differ only by these colours, so a test can read from a renderer's colour
// which of them was applied.
inline const platform::Color kValid{0, 1, 0, 1};
inline const platform::Color kInvalid{1, 0, 0, 1};

// Answers the model's questions about stock from the home storage. Without a storage the count is
// 0, so a piece that costs something then counts as not affordable.
struct HomeCounts final : game::IHomeStorageCounts {
    std::uint32_t GetItemCount(std::uint32_t itemId) const override {
        auto* home = game::inventory::HomeStorageInventory::Existing();
        return home ? home->GetItemCount(itemId) : 0;
    }
};

// Counts the BuildingPartBuiltEvents on the bus. It subscribes itself in its constructor, so
// events sent before it is made are not counted.
struct PartsHeard : platform::Object {
    explicit PartsHeard(framework::EventManager& bus) { bus.Subscribe<game::BuildingPartBuiltEvent>(this, &PartsHeard::On); }
    void On(const game::BuildingPartBuiltEvent&) { ++count; }
    int count = 0;
};

class AssistantFixture : public gametest::PrefsWorld, protected itemstest::ItemCatalogueParts {
protected:
    AssistantFixture() {
        // Copies of the templates keep their authored fields.
        game::RegisterBuildingComponents();
        game::RegisterLootComponents();
        world.Bind();
        world.itemDatabase = &database;
        world.eventBus = &bus;
        std::vector<game::ItemConfig> items = {itemstest::Row(kPlanks, "Planks", 50), itemstest::Row(kNails, "Nails", 50)};
        const std::pair<std::int32_t, const char*> pieces[] = {{kFloor, "Floor"},   {kWall1, "Wall 1"}, {kWall2, "Wall 2"},
                                                               {kChest1, "Chest 1"}, {kChest2, "Chest 2"}, {kTable, "Table"},
                                                               {kStool, "Stool"},   {kCart, "Cart"},     {kCartDone, "Cart Done"},
                                                               {kBikeFrame, "Bike Frame"}, {kBike, "Bike"}};
        for (const auto& [id, name] : pieces) {
            items.push_back(itemstest::Row(static_cast<std::uint32_t>(id), name, 5));
            // The display name doubles as the prefab name, and SetTemplate files the template
            // under the same name; the two must match for the item to find its template.
            items.back().PrefabName = name;
            SetTemplate(name, TemplateDocument(id, name));
        }
        model.InjectBalance(items);
        controller.Initialize();
        inventory.Bind();
        bag = MakeCollection(30);
        // From here on Give, which goes through the inventory, fills the same bag that Held reads.
        inventory.AddLootCollection(*bag);
        // Sets catalog, so Of and Config may only be called after this.
        MakeBlueprints();
        base = std::make_unique<game::BuildingItemsModel>(nullptr, &bus, folder.Path());
        // The model keeps a pointer to counts, which is declared before base and is therefore
        // destroyed after it.
        base->SetHomeStorage(&counts);
        game::inventory::HomeStorageInventory::Instance();
        parts = std::make_unique<PartsHeard>(bus);
        // Comes last because the assistant is handed the finished model and the bus.
        MakeScene();
    }
    ~AssistantFixture() override {
        // Work still queued may point at the fixture's objects, so it is dropped here while all of
        // them are alive. The inventory is unbound for the same reason before the members go.
        platform::MainThreadDispatcher::Clear();
        inventory.Unbind();
    }

    // The id must be one that has a blueprint; kPlanks and kNails are plain items and have none.
    // The returned reference belongs to the catalogue.
    const game::BlueprintEntity& Of(std::int32_t id) const {
        const game::BlueprintEntity* found = catalog->GetBlueprint(id);
        EXPECT_NE(found, nullptr) << id;
        return *found;
    }
    // Writes through to the catalogue's own config, so the assistant sees the change too. Make it
    // before the step that is meant to read it.
    game::CraftingBlueprintConfig& Config(std::int32_t id) {
        return const_cast<game::CraftingBlueprintConfig&>(Of(id).Config());
    }

    // The assistant wakes (lays out the grid) and, a frame later, starts (draws the base).
    void StartAssistant() {
        // Items meant to be part of the saved base must be in the model by now, since the base is
        // drawn during the frame that follows.
        home.SetActive(true);
        Step();
    }

    // A placed item added straight to the model, as a saved base holds it.
    game::BuildingItem& Saved(std::int32_t id, std::int32_t i, std::int32_t j, game::CellEdge edge = game::CellEdge::Left) {
        const game::BlueprintEntity& blueprint = Of(id);
        // The model takes ownership, and the reference that comes back is good only as long as the
        // item stays in the model.
        return base->AddItem(std::make_unique<game::BuildingItem>(blueprint.GetName(), blueprint,
                                                                  game::BuildingCell(i, j, edge), 0.0f));
    }

    // The grid cell at (i, j) on edge.
    game::BuildingCell Cell(std::int32_t i, std::int32_t j, game::CellEdge edge = game::CellEdge::Left) const {
        for (const game::BuildingCell& cell : assistant->Cells())
            if (cell.MapI == i && cell.MapJ == j) {
                // A clone, so that setting the edge does not change the assistant's grid. Cells
                // exist only after StartAssistant; a cell outside columns 1-10 or rows 1-8 fails
                // the test and gives a default one.
                game::BuildingCell copy = cell.Clone();
                copy.Position = edge;
                return copy;
            }
        ADD_FAILURE() << "no cell " << i << "," << j;
        return {};
    }

    // Places a new piece the way the player does: choose, pick the cell, confirm.
    void Build(std::int32_t id, std::int32_t i, std::int32_t j, game::CellEdge edge = game::CellEdge::Left) {
        assistant->EnterBuildingMode(&Of(id), true, game::BuildingMode::Create);
        // Kept in a local until Build ends, because SelectCell receives its address and the
        // confirmation comes after it.
        const game::BuildingCell cell = Cell(i, j, edge);
        assistant->SelectCell(&cell);
        assistant->ConfirmPlacement();
        // Runs whether or not the piece was accepted. Build does not report a refusal, so a test
        // looks at ItemAt or the hint to learn the outcome.
        assistant->CancelPlacement();
    }

    // Selects the drawn item at (i, j) of blueprint id as a tap in the given tab does.
    bool Select(std::int32_t id, std::int32_t i, std::int32_t j, game::BuildingInventoryType tab) {
        // The mode and the tab are set directly and not through EnterBuildingMode, so no blueprint
        // is chosen by this.
        assistant->buildingModeOn = true;
        assistant->currentInventoryType = tab;
        for (const auto& drawn : assistant->DrawnItems()) {
            game::BuildingItem* item = drawn->buildingItem;
            // Blueprints are compared by address, which works because items and Of take them from
            // the same catalogue. The edge is not compared, so with two equal walls in one cell
            // the first drawn is taken.
            if (item && item->MapI == i && item->MapJ == j && item->GetBlueprint() == &Of(id)) {
                assistant->SelectPlacedItem(*item, {}, {1, 1, 1});
                // The assistant may turn the selection down, so finding the item is not enough;
                // false also stands for no such item being drawn.
                return assistant->Selected() != nullptr;
            }
        }
        return false;
    }

    std::uint32_t Held(std::uint32_t id) const { return bag->GetItemCount(id); }
    // The assertion ends only this function. If the bag has no room, the failure is recorded and
    // the test itself carries on.
    void Give(std::uint32_t id, std::uint32_t count) { ASSERT_TRUE(inventory.AddItem(id, "test", count)); }
    // Searches the model and not the drawn items, so it answers even before the assistant has
    // started. As in Select, the edge plays no part.
    const game::BuildingItem* ItemAt(std::int32_t id, std::int32_t i, std::int32_t j) const {
        for (const auto& item : base->Items())
            if (item->MapI == i && item->MapJ == j && item->GetBlueprint() == &Of(id)) return item.get();
        return nullptr;
    }
    std::string HintText() const { return hint->Text; }

    // The messenger events of these names, in the order heard.
    void Listen(std::initializer_list<const char*> names) {
        // Only the address of key matters: it marks the handlers as coming from this place, and
        // being static it stays the same from call to call.
        static const char key = 0;
        for (const char* name : names)
            game::EventMessenger::AddListener(
                name, game::MessengerHandler<void()>(game::MessengerReceiver::Of(heard), &key,
                                                     [h = heard.get(), n = std::string(name)] { h->push_back(n); }));
    }
    // The hints sent through the messenger.
    void ListenHints() {
        static const char key = 0;
        // Hints go into the same list as the plain events, marked with "hint:", so their order
        // relative to each other is kept.
        game::EventMessengerArg1<std::string>::AddListener(
            game::BuildingWindowEvents::UPDATE_BUILDING_HINT,
            game::MessengerHandler<void(std::string)>(game::MessengerReceiver::Of(heard), &key,
                                                      [h = heard.get()](std::string text) { h->push_back("hint:" + text); }));
    }
    std::shared_ptr<std::vector<std::string>> heard = std::make_shared<std::vector<std::string>>();

    game::InventoryManager inventory;
    std::unique_ptr<game::ItemCollectionBase> bag;
    game::BlueprintModel blueprintModel;
    platform::GameObject& catalogObject = platform::GameObject::Create("Crafting");
    game::BlueprintCatalog* catalog = nullptr;
    platform::testing::TemporaryFolder folder;
    HomeCounts counts;
    std::unique_ptr<game::BuildingItemsModel> base;
    std::unique_ptr<PartsHeard> parts;
    platform::GameObject& home = platform::GameObject::Create("BuildingAssistant");
    game::BuildingAssistant* assistant = nullptr;
    game::BuildingHintController* hint = nullptr;
    platform::GameObject* itemsRoot = nullptr;
    // The hooks write here, in the order the assistant calls them.
    std::vector<std::string> calls;

private:
    static game::CraftingCategoryConfig Category(std::string id, std::string list) {
        game::CraftingCategoryConfig row;
        row.CategoryId = std::move(id);
        row.ListBlueprints = std::move(list);
        return row;
    }
    // The building tests' blueprint row, with a hint of its own.
    static game::CraftingBlueprintConfig Blueprint(std::int32_t id, game::ConstructionType kind, std::int32_t level,
                                                   std::int32_t row = 1, std::int32_t col = 1) {
        game::CraftingBlueprintConfig config = buildingtest::Blueprint(id, kind, level, row, col);
        // Each blueprint gets hint texts with its own id in them, such as "Hint110" and "hint
        // 110", so a test can tell whose hint is on show.
        config.HintLocalize = "Hint" + std::to_string(id);
        config.Hint = "hint " + std::to_string(id);
        return config;
    }

    void MakeBlueprints() {
        using K = game::ConstructionType;
        auto floor = Blueprint(kFloor, K::Floor, 1);
        floor.NeedConstructionType = K::Ground;
        auto wall1 = Blueprint(kWall1, K::Construction, 1);
        // Wall 1 and Wall 2 are tied together by the shared ImproveName and their levels 1 and 2.
        // Only the lower one carries IsCanImproved, so the chain ends at level 2; the chests
        // follow the same pattern.
        wall1.IsCanImproved = true;
        wall1.ImproveName = "Wall";
        wall1.MaxDurability = 80.0f;
        auto wall2 = Blueprint(kWall2, K::Construction, 2);
        wall2.ImproveName = "Wall";
        auto chest1 = Blueprint(kChest1, K::Furniture, 1);
        chest1.IsCanImproved = true;
        chest1.ImproveName = "Chest";
        // The IsBox flag goes with the box and saver that TemplateDocument gives to these two ids;
        // a new chest needs both.
        chest1.IsBox = true;
        auto chest2 = Blueprint(kChest2, K::Furniture, 2);
        chest2.ImproveName = "Chest";
        chest2.IsBox = true;
        auto table = Blueprint(kTable, K::Furniture, 1, 1, 3);
        table.IsRotate = true;
        auto stool = Blueprint(kStool, K::Furniture, 1);
        stool.IsLimitedCount = true;
        stool.MaxCount = 2;
        auto cart = Blueprint(kCart, K::Furniture, 1);
        // Parts and finished pieces are matched by AssembledName. Unlike IsCanImproved, which sits
        // on the piece to start from, IsCanAssembled sits on the finished one.
        cart.AssembledName = "Cart";
        auto cartDone = Blueprint(kCartDone, K::FurnitureCompleted, 2);
        cartDone.IsCanAssembled = true;
        cartDone.AssembledName = "Cart";
        auto bikeFrame = Blueprint(kBikeFrame, K::Furniture, 1);
        bikeFrame.AssembledName = "Bike";
        auto bike = Blueprint(kBike, K::VehicleCompleted, 2);
        bike.IsCanAssembled = true;
        bike.AssembledName = "Bike";
        std::vector<game::CraftingBlueprintConfig> rows = {floor, wall1, wall2, chest1, chest2, table, stool,
                                                           cart, cartDone, bikeFrame, bike};
        std::vector<game::CraftingBlueprintResultItemsConfig> results;
        // Each blueprint yields one item with its own id, so kWall1 gives the row 110, 1, 110.
        // This loop must stay ahead of the move of rows below.
        for (const auto& row : rows) results.push_back({row.BlueprintId, 1, row.BlueprintId});
        // A table comes with its nail: two result items to give back.
        results.push_back({kTable, 1, kNails});
        // The lists hold the numbers of the enum, joined by semicolons. A new blueprint has to be
        // added here as well as to rows.
        blueprintModel.InjectBalance(std::vector<game::CraftingCategoryConfig>{Category("Building", "100;110;111"),
                                                                              Category("Furniture", "120;121;122;123"),
                                                                              Category("Mechanism", "124;125;126;127")});
        blueprintModel.InjectBalance(std::move(rows));
        // Each row reads blueprint, amount, item. The improved pieces list their predecessor as an
        // ingredient too: Chest 2 takes 3 planks and a Chest 1. Pieces without a row, such as
        // kChest1, kTable and kStool, need no ingredients.
        blueprintModel.InjectBalance(std::vector<game::CraftingBlueprintRequiredItemsConfig>{
            {kFloor, 2, kPlanks}, {kWall1, 5, kPlanks}, {kWall1, 1, kNails}, {kWall2, 3, kPlanks}, {kWall2, 1, kWall1},
            {kChest2, 3, kPlanks}, {kChest2, 1, kChest1}});
        blueprintModel.InjectBalance(std::move(results));
        blueprintModel.Initialize();
        catalog = &catalogObject.AddComponent<game::BlueprintCatalog>();
        // The catalogue reads from the model, so the model is filled and initialized first.
        catalog->SetModel(&blueprintModel);
        catalog->Initialize();
    }

protected:
    // An object template as shipped items have them: a prefab document with a
    // controller over a model child with one mesh renderer, remains for walls,
    // a box and its saver for chests, and a RotatePoint for the table.
    static nlohmann::ordered_json TemplateDocument(std::int32_t id, const std::string& name) {
        using json = nlohmann::ordered_json;
        // The reference names the id of a child in the same document, so it must match the "model"
        // child added next.
        json controller = {{"ModelObject", {{"$ref", "model"}}}};
        json children = json::array();
        children.push_back({{"id", "model"},
                            {"name", "model"},
                            {"components",
                             {{{"type", "Platform.Engine.MeshRenderer"},
                               {"fields", {{"sharedMaterials", {{{"name", name}, {"shader", "Standard"}}}}}}}}}});
        // Only walls have remains. They start inactive, so an intact wall shows its model alone.
        if (id == kWall1 || id == kWall2) {
            controller["DestroyedModel"] = {{"$ref", "remains"}};
            children.push_back({{"id", "remains"}, {"name", "remains"}, {"active", false}});
        }
        // The pivot lies one unit from the root along x, so turning the table about it also shifts
        // the table, which turning about the root would not do.
        if (id == kTable)
            children.push_back({{"id", "pivot"}, {"name", "RotatePoint"}, {"transform", {{"position", {-1, 0, 0}}}}});
        json components = json::array();
        components.push_back({{"type", "Survival.Building.BuildingController"}, {"fields", controller}});
        if (id == kChest1 || id == kChest2) {
            components.push_back({{"type", "Survival.Loot.BoxTrigger"}});
            components.push_back({{"type", "Survival.Loot.PrefsContainerSaver"}});
        }
        return {{"id", "root"}, {"name", name}, {"components", components}, {"children", children}};
    }

    // Gives the item named name the template made of document.
    void SetTemplate(const std::string& name, nlohmann::ordered_json document) {
        // The asset table keeps a plain pointer, so templates must own the prefab for the whole
        // test. A second call with the same name puts the new template in place, while the earlier
        // prefab stays alive for whatever still uses it.
        templates.push_back(std::make_unique<platform::Prefab>(name, "Items/Prefabs/" + name, std::move(document)));
        assets.models[name] = templates.back().get();
    }
    std::vector<std::unique_ptr<platform::Prefab>> templates;

private:
    void MakeScene() {
        // Switched off before the assistant is added, since it lays out its grid on waking and
        // needs the ground, the cell template and the other references set below. StartAssistant
        // switches it on.
        home.SetActive(false);
        auto child = [this](const char* name) -> platform::GameObject& {
            platform::GameObject& object = platform::GameObject::Create(name);
            object.GetTransform().SetParent(&home.GetTransform());
            return object;
        };
        platform::GameObject& ground = child("Ground");
        ground.AddComponent<platform::BoxCollider>().size = {12.0f, 0.1f, 10.0f};
        platform::GameObject& cell = child("CellTemplate");
        cell.AddComponent<platform::BoxCollider>().size = {1.0f, 0.1f, 1.0f};
        // Half the template's thickness of 0.1, so its underside lies at height 0.
        cell.GetTransform().SetPosition({0.0f, 0.05f, 0.0f});
        itemsRoot = &child("Items");
        platform::GameObject& cursor = child("Cursor");
        platform::GameObject& panel = child("Hint");
        hint = &panel.AddComponent<game::BuildingHintController>();
        hint->Label = &panel.AddComponent<platform::Text>();

        assistant = &home.AddComponent<game::BuildingAssistant>();
        assistant->GridRoot = &ground;
        assistant->CellTemplate = &cell;
        assistant->CellsRoot = &child("Cells");
        assistant->ItemsRoot = itemsRoot;
        assistant->CellCursor = &cursor;
        assistant->BuildingHint = hint;
        assistant->ValidMaterial = std::make_shared<platform::Material>();
        assistant->ValidMaterial->SetColor(kValid);
        assistant->InvalidMaterial = std::make_shared<platform::Material>();
        assistant->InvalidMaterial->SetColor(kInvalid);
        assistant->GhostMaterial = std::make_shared<platform::Material>();
        assistant->buildingModel = base.get();
        assistant->bus = &bus;
        // Each hook stands in for a neighbour and only leaves a word in calls. The repaired item's
        // id is kept with it, while the object for the camera and the frame size are dropped, so a
        // test sees that those calls came but not with what.
        game::BuildingAssistantHooks& hooks = assistant->hooks;
        hooks.applyZombieWaveDamage = [this] { calls.push_back("zombie wave"); };
        hooks.startHomeWave = [this] { calls.push_back("home wave"); };
        hooks.showRaiderAttackIfAny = [this] { calls.push_back("raiders"); };
        hooks.recordRepairedItem = [this](const std::string& id) { calls.push_back("repaired " + id); };
        hooks.moveOverObject = [this](platform::GameObject&) { calls.push_back("camera over"); };
        hooks.selectCellAtViewCentre = [this] { calls.push_back("view centre"); };
        hooks.showFollowView = [this] { calls.push_back("follow view"); };
        hooks.setSelectionFrameSize = [this](platform::Vector3) { calls.push_back("frame"); };
    }
};

} // namespace assistanttest
