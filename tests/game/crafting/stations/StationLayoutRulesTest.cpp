// What the stations' layout window shows per station kind: fuel and material
// slots, the panel and grid, and the recipe list's rows.

#include <gtest/gtest.h>

#include "game/crafting/BlueprintCatalog.h"
#include "game/crafting/BlueprintModel.h"
#include "game/crafting/stations/StationLayoutRules.h"
#include "platform/engine/GameObject.h"
#include "tests/game/GameWorld.h"
#include "tests/game/items/ItemsFixture.h"

namespace craftingtest {
namespace {

using game::CraftingCategoryType;
using game::StationLayoutRules;

enum : std::uint32_t { kOre = 20, kCoal = 21, kHerb = 22, kHidden = 140 };

// Calls the layout rules directly, with no window or station. The tests about recipes build a
// catalogue through Category; those about station kinds pass only the kind.
class StationLayoutRulesTest : public gametest::PrefsWorld, protected itemstest::ItemCatalogueParts {
protected:
    StationLayoutRulesTest() {
        world.Bind();
        world.itemDatabase = &database;
        world.eventBus = &bus;
        game::ItemConfig coal = itemstest::Row(kCoal, "Coal", 50);
        // The flag is set before the row is copied into the list below; coal is the only item here
        // marked as fuel.
        coal.IsFuel = true;
        model.InjectBalance(std::vector<game::ItemConfig>{itemstest::Row(kOre, "Ore", 50), coal,
                                                          itemstest::Row(kHerb, "Herb", 50),
                                                          itemstest::Row(kHidden, "Key", 1)});
        controller.Initialize();
    }

    // `learned` false gives a recipe that the list is expected to leave out.
    static game::CraftingBlueprintConfig Recipe(std::int32_t id, bool learned = true) {
        game::CraftingBlueprintConfig row;
        row.BlueprintId = id;
        row.CraftingTimeDuration = 60.0f;
        row.PlayerLearnedBlueprint = learned;
        return row;
    }

    // Makes one category, "Plant", whose recipes are those named in `list`, separated by
    // semicolons. Each call adds a catalogue component, so call it once per test; the reference
    // returned belongs to the catalogue.
    const game::ICraftingCategory& Category(std::vector<game::CraftingBlueprintConfig> blueprints,
                                            std::vector<game::CraftingBlueprintRequiredItemsConfig> required,
                                            std::string list) {
        game::CraftingCategoryConfig category;
        category.CategoryId = "Plant";
        category.CategoryType = CraftingCategoryType::MeltingPlant;
        category.ListBlueprints = std::move(list);
        std::vector<game::CraftingBlueprintResultItemsConfig> results;
        // Each recipe yields one ore, so the tests need not supply results. This loop must come
        // before `blueprints` is moved from below.
        for (const auto& b : blueprints) results.push_back({b.BlueprintId, 1, kOre});
        blueprintModel.InjectBalance(std::vector<game::CraftingCategoryConfig>{category});
        blueprintModel.InjectBalance(std::move(blueprints));
        blueprintModel.InjectBalance(std::move(required));
        blueprintModel.InjectBalance(std::move(results));
        blueprintModel.Initialize();
        catalog = &catalogObject.AddComponent<game::BlueprintCatalog>();
        catalog->SetModel(&blueprintModel);
        catalog->Initialize();
        return *catalog->GetCategory("Plant");
    }

    // Keeps the order, so a comparison checks sequence as well as content, and a failure prints
    // ids instead of pointers.
    static std::vector<std::int32_t> Ids(const std::vector<const game::BlueprintEntity*>& list) {
        std::vector<std::int32_t> ids;
        for (const auto* b : list) ids.push_back(b->BlueprintId);
        return ids;
    }

    game::BlueprintModel blueprintModel;
    platform::GameObject& catalogObject = platform::GameObject::Create("Crafting");
    game::BlueprintCatalog* catalog = nullptr;
};

TEST_F(StationLayoutRulesTest, FuelAndMaterialSlotsByStationKind) {
    struct Case {
        CraftingCategoryType type;
        bool fuel0, fuel1, fuel2;
    };
    // In both plants the fuel slot is the last column: index 1 of 2, and index 2 of 3 in the
    // improved one. The other kinds have none among these slots.
    for (const Case& c : {Case{CraftingCategoryType::MedicalTable, false, false, false},
                          Case{CraftingCategoryType::MeltingPlant, false, true, false},
                          Case{CraftingCategoryType::ImprovedMeltingPlant, false, false, true},
                          Case{CraftingCategoryType::ChemicalLabratory2, false, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(StationLayoutRules::IsFuelSlot(0, c.type), c.fuel0);
        EXPECT_EQ(StationLayoutRules::IsFuelSlot(1, c.type), c.fuel1);
        EXPECT_EQ(StationLayoutRules::IsFuelSlot(2, c.type), c.fuel2);
    }
}

TEST_F(StationLayoutRulesTest, PanelGridAndColumnsByStationKind) {
    struct Case {
        CraftingCategoryType type;
        bool panel, grid;
        int columns;
    };
    // Panel and grid are separate answers: the laboratory has a grid without the panel. The oil
    // rig shows neither, yet its column count is still 2.
    for (const Case& c : {Case{CraftingCategoryType::OilRig, false, false, 2},
                          Case{CraftingCategoryType::MeltingPlant, true, true, 2},
                          Case{CraftingCategoryType::ImprovedMeltingPlant, true, true, 3},
                          Case{CraftingCategoryType::ChemicalLabratory1, false, true, 2}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(StationLayoutRules::ShowsStationPanel(c.type), c.panel);
        EXPECT_EQ(StationLayoutRules::ShowsIngredientGrid(c.type), c.grid);
        EXPECT_EQ(StationLayoutRules::GridColumns(c.type), c.columns);
    }
}

TEST_F(StationLayoutRulesTest, TheLargestRecipeSetsTheSlotsShown) {
    // Recipe 1 has one ingredient row and recipe 2 has two, so the larger, 2, is expected.
    const auto& category = Category({Recipe(1), Recipe(2)}, {{1, 1, kOre}, {2, 1, kOre}, {2, 1, kCoal}}, "1;2");
    EXPECT_EQ(StationLayoutRules::LargestRecipe(category), 2u) << "of a 3 x 1 grid slots 0 and 1 show";
}

TEST_F(StationLayoutRulesTest, TheRecipeListSkipsHiddenAndRepeatedRecipesAndShowsFuelsOnlyWhereAsked) {
    // 1: ore + coal; 2: needs the hidden item; 3: not learned; 251: ore, coal, coal; 4: coal only.
    const auto& category =
        Category({Recipe(1), Recipe(2), Recipe(3, false), Recipe(251), Recipe(4)},
                 {{1, 2, kOre}, {1, 1, kCoal}, {2, 1, kHidden}, {3, 1, kOre}, {251, 1, kOre}, {251, 1, kCoal},
                  {251, 2, kCoal}, {4, 3, kCoal}},
                 "1;2;3;1;251;4");
    const game::StationRecipeSettings settings;
    const auto listed = StationLayoutRules::ListedRecipes(category, settings);
    // From "1;2;3;1;251;4" the rules drop 2 for the hidden item, 3 as not learned and the second 1
    // as a repeat, and keep the order of the rest. The check is an ASSERT because the loop below
    // indexes this list up to 2.
    ASSERT_EQ(Ids(listed), (std::vector<std::int32_t>{1, 251, 4}));
    struct Case {
        // Position in `listed`, not a blueprint id: 1 means recipe 251.
        std::size_t at;
        std::vector<std::size_t> rows;
    };
    // Recipe 1 hides its coal and shows row 0 only. Recipe 251 shows its first coal, row 1, but
    // not the second, row 2. Recipe 4 has nothing but coal, and its row 0 is shown although it is
    // fuel.
    for (const Case& c : {Case{0, {0}}, Case{1, {0, 1}}, Case{2, {0}}})
        EXPECT_EQ(StationLayoutRules::ShownIngredientRows(*listed[c.at], settings), c.rows) << listed[c.at]->BlueprintId;
}

} // namespace
} // namespace craftingtest
