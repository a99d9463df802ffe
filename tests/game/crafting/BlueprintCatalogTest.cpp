// The blueprint catalogue: result texts, category lists, lookups that never
// throw, the ingredient kind check, the arrangement of a collection by a
// recipe's rows, the ammunition lists and the inventory manager's blueprint lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <limits>

#include "game/player/AmmunitionCatalog.h"
#include "game/crafting/BlueprintItemMatcher.h"
#include "game/items/IItemBase.h"
#include "tests/game/crafting/CraftingFixture.h"

namespace craftingtest {
namespace {

using game::CraftingBlueprintResultItemsConfig;

// Builds small catalogues from hand-written rows and checks what lookups, texts, lists and slot
// arrangement give back. Most tests hand their tables to MakeCatalog, in the order blueprints,
// result rows, required rows, categories, and then read through the returned reference or through
// the fixture's inventory manager. The arrangement and ingredient tests also fill a three-slot
// collection and pass it to BlueprintItemMatcher. Log lines that a test provokes are announced
// with ExpectError before the call that causes them, so the announcement has to stay ahead of it.
class BlueprintCatalogTest : public CraftingFixture {};

TEST_F(BlueprintCatalogTest, ResultTextsJoinTheResolvedItemsInRowOrder) {
    // Blueprint 1: planks and nails; 2: no results; 3: an unknown item first, then planks.
    game::BlueprintCatalog& catalog = MakeCatalog(
        {Blueprint(1), Blueprint(2), Blueprint(3)},
        {{1, 2, kPlanks}, {1, 5, kNails}, {3, 1, 77}, {3, 1, kPlanks}});
    // The localized names are read from the item configs instead of being spelled out, so the
    // expectation follows whatever text the item table resolves to.
    const std::string planksLocal = controller.GetItemConfig(kPlanks).NameLocalize();
    const std::string nailsLocal = controller.GetItemConfig(kNails).NameLocalize();
    struct Case {
        std::int32_t id;
        std::string name, nameLocalize, key, description;
    };
    // Name, localized name and key pass over a result that does not resolve: blueprint 3 starts
    // with item 77, yet its key is that of planks, item 5. With two resolved items the key is
    // still a single one, taken from the first.
    const std::vector<Case> cases = {
        {1, "Planks, Nails", planksLocal + ", " + nailsLocal, "Items_Name/Item_5",
         controller.GetItemConfig(kPlanks).Description()},
        {2, "", "", "", ""},
        // The description looks at the first row only, which does not resolve.
        {3, "Planks", planksLocal, "Items_Name/Item_5", ""},
    };
    for (const Case& c : cases) {
        const game::BlueprintEntity* blueprint = catalog.GetBlueprint(c.id);
        ASSERT_NE(blueprint, nullptr) << c.id;
        EXPECT_EQ(blueprint->GetName(), c.name) << c.id;
        EXPECT_EQ(blueprint->GetNameLocalize(), c.nameLocalize) << c.id;
        EXPECT_EQ(blueprint->GetKeyLocalize(), c.key) << c.id;
        EXPECT_EQ(blueprint->GetDescription(), c.description) << c.id;
    }
    EXPECT_EQ(catalog.GetBlueprint(3)->ResultItems.Items.size(), 2u) << "unknown items stay in the rows";
}

TEST_F(BlueprintCatalogTest, CategoryListsSkipWhatTheyCannotReadAndKeepTheRest) {
    // The list "12;;abc;99" gives one blueprint and two log lines: 12 resolves, the empty piece is
    // passed over silently, "abc" is not a number, and 99 is a number that no blueprint has.
    ExpectError("Incorrect blueprint id string abc");
    ExpectError("blueprintEntity void  99");
    game::BlueprintCatalog& catalog =
        MakeCatalog({Blueprint(12), Blueprint(13)}, {}, {}, {Category("Bench", "12;;abc;99"), Category("Twice", " 13;+12;13")});
    const game::ICraftingCategory* bench = catalog.GetCategory("Bench");
    ASSERT_NE(bench, nullptr);
    ASSERT_EQ(bench->Blueprints().Entities.size(), 1u);
    EXPECT_EQ(bench->Blueprints().Entities[0]->BlueprintId, 12);
    EXPECT_TRUE(bench->UpgradeBlueprints().Entities.empty());
    EXPECT_EQ(log.Errors().size(), 2u) << "one line for the letters, one for the unknown id";

    // A leading space and a plus sign are both accepted as part of a number, and a repeated id
    // stays repeated: " 13;+12;13" reads as 13, 12, 13 in list order.
    std::vector<std::int32_t> twice;
    for (const game::BlueprintEntity* entity : catalog.GetCategory("Twice")->Blueprints().Entities)
        twice.push_back(entity->BlueprintId);
    EXPECT_EQ(twice, (std::vector<std::int32_t>{13, 12, 13}));
}

// A crafting time that cannot be used leaves its blueprint out, named by table,
// row and field. Building pieces are placed and upgrades take no time, so 0 is
// theirs to have; a recipe a station crafts over time needs more.
TEST_F(BlueprintCatalogTest, UnusableCraftingTimesLeaveTheirBlueprintOut) {
    // The values index the lists array below, so its size has to match the number of enumerators.
    enum Listed { Recipe, Placed, Upgrade };
    struct Case {
        float seconds;
        Listed listed;
        const char* error;  // nullptr: the blueprint is kept
    } cases[] = {
        {10.0f, Recipe, nullptr},
        {0.5f, Recipe, nullptr},
        {0.0f, Placed, nullptr},
        {0.0f, Upgrade, nullptr},
        {0.0f, Recipe, "must be above 0 for a blueprint crafted over time"},
        {-5.0f, Recipe, "is negative: -5"},
        {-5.0f, Placed, "is negative: -5"},
        {-0.5f, Upgrade, "is negative: -0.5"},
        {std::numeric_limits<float>::quiet_NaN(), Recipe, "is not a number of seconds"},
        {std::numeric_limits<float>::infinity(), Placed, "is not a number of seconds"},
    };
    std::vector<game::CraftingBlueprintConfig> rows;
    std::string lists[3];
    // The id is 100 plus the index, which ties case, table row and blueprint together; the row
    // number in the expected log line relies on it.
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(std::size(cases)); ++i) {
        rows.push_back(Blueprint(100 + i));
        rows.back().CraftingTimeDuration = cases[i].seconds;
        // The trailing semicolon leaves an empty last piece in the list, which adds no blueprint
        // and no log line.
        lists[cases[i].listed] += std::to_string(100 + i) + ";";
        // A refused blueprint is reported twice: once for its crafting time, and once more when
        // the category list still names an id that is no longer there.
        if (cases[i].error) {
            ExpectError(cases[i].error);
            ExpectError("blueprintEntity void  " + std::to_string(100 + i));
        }
    }
    // Recipes and upgrades share one category and differ only in the field that lists them. That
    // is enough to make 0 seconds acceptable for blueprint 103 and refused for blueprint 104.
    game::CraftingCategoryConfig bench = Category("Bench", lists[Recipe]);
    bench.ListUpgradeBlueprints = lists[Upgrade];
    game::BlueprintCatalog& catalog = MakeCatalog(rows, {}, {}, {bench, Category("Building", lists[Placed])});
    // Copied right after the catalogue is built and before any lookup, so the lines searched below
    // can only come from the building itself.
    const auto errors = log.Errors();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const std::int32_t id = 100 + static_cast<std::int32_t>(i);
        // Compares both ways: a refused time must give null, and an accepted one must give a
        // blueprint.
        EXPECT_EQ(catalog.GetBlueprint(id) == nullptr, cases[i].error != nullptr) << id;
        if (!cases[i].error) continue;
        // The whole line is compared, not a fragment. Case 4 expects "game.CraftingBlueprintConfig
        // row 4 (blueprint 104), field CraftingTimeDuration must be above 0 for a blueprint
        // crafted over time; the blueprint is left out".
        const std::string line = "game.CraftingBlueprintConfig row " + std::to_string(i) + " (blueprint " +
                                 std::to_string(id) + "), field CraftingTimeDuration " + cases[i].error +
                                 "; the blueprint is left out";
        EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [&](const auto& e) { return e.message == line; })) << line;
    }
}

TEST_F(BlueprintCatalogTest, DoubledKeysGiveNullAndListsTakeTheFirstRow) {
    ExpectError("Multiple entity founded 7");
    ExpectError("categoryId Bench");
    ExpectError("Sequence contains more than one matching element");
    ExpectError("No crafting category entity found for id Nowhere");
    // Both rows carry id 7, so LotId is what tells them apart when the list's choice is checked.
    auto first = Blueprint(7);
    first.LotId = 1;
    auto second = Blueprint(7);
    second.LotId = 2;
    game::BlueprintCatalog& catalog =
        MakeCatalog({first, second}, {}, {}, {Category("Bench", "7"), Category("Bench", ""), Category("Hero", "7")});
    // Asking for a doubled id gives null instead of picking a row, while the "Hero" list below
    // resolves the same id 7 to the first row, with LotId 1.
    EXPECT_EQ(catalog.GetBlueprint(7), nullptr);
    EXPECT_EQ(catalog.GetBlueprint(8), nullptr) << "unknown: null, silently";
    EXPECT_EQ(catalog.GetCategory("Bench"), nullptr);
    EXPECT_EQ(catalog.GetCategory("Nowhere"), nullptr);
    EXPECT_EQ(catalog.GetCategory("Hero")->Blueprints().Entities.at(0)->Config().LotId, 1);
    // Both "Bench" rows stay in the full list, although looking that id up gives null.
    EXPECT_EQ(catalog.GetCategories().size(), 3u);
    EXPECT_EQ(game::BlueprintCatalog::Instance(), &catalog);
}

TEST_F(BlueprintCatalogTest, HintComesFromThePopupGroupOrTheRowsText) {
    ExpectError("Empty GetHintLocalize 4");
    auto keyed = Blueprint(3);
    // This key has no text behind it, so the hint falls back to the row's own Hint without an
    // announced error; a row with no key at all also falls back, but logs its id.
    keyed.HintLocalize = "NoSuchHintAnywhere";
    keyed.Hint = "Fallback";
    auto bare = Blueprint(4);
    bare.Hint = "Plain";
    game::BlueprintCatalog& catalog = MakeCatalog({keyed, bare}, {});
    EXPECT_EQ(catalog.GetBlueprint(3)->GetHintLocalize(), "Fallback");
    EXPECT_EQ(catalog.GetBlueprint(4)->GetHintLocalize(), "Plain");
    // The change is made through one lookup and read through another, so both must reach the same
    // entity.
    catalog.GetBlueprint(4)->SetHint("Changed");
    EXPECT_EQ(catalog.GetBlueprint(4)->Config().Hint, "Changed");
}

TEST_F(BlueprintCatalogTest, RequiredItemsCheckKindsOfOccupiedSlotsOnly) {
    // The recipe wants 4 planks and 10 nails, but the amounts play no part in this check: a single
    // plank without nails passes, and so does an empty bag.
    game::BlueprintCatalog& catalog = MakeCatalog({Blueprint(1)}, {}, {{1, 4, kPlanks}, {1, 10, kNails}});
    const auto& recipe = catalog.GetBlueprint(1)->RequiredItems;
    struct Case {
        const char* name;
        std::vector<std::pair<std::uint32_t, std::uint32_t>> slots;  // item id, stack; id 0 = empty
        bool passes;
    };
    const std::vector<Case> cases = {
        {"planks only", {{kPlanks, 1}, {0, 0}, {0, 0}}, true},
        {"empty", {{0, 0}, {0, 0}, {0, 0}}, true},
        {"a stone", {{kPlanks, 3}, {0, 0}, {kStone, 1}}, false},
        {"a stone with no units", {{kPlanks, 3}, {kStone, 0}, {0, 0}}, true},
    };
    for (const Case& c : cases) {
        auto bag = MakeCollection(3);
        // The item is put in with one unit and its stack is then overwritten, which is how a slot
        // can hold a stone with 0 units. Such a slot counts as unoccupied, so the stone's kind is
        // not held against the recipe.
        for (std::uint32_t i = 0; i < c.slots.size(); ++i)
            if (c.slots[i].first) Put(*bag, i, c.slots[i].first, 1).CurrentStackSize(c.slots[i].second);
        EXPECT_EQ(game::BlueprintItemMatcher::HasRequiredItems(recipe, *bag), c.passes) << c.name;
        bag->Clear(false);
    }
}

TEST_F(BlueprintCatalogTest, SortPutsEachRowsItemInItsSlotAndMergesUpToTheStackLimit) {
    struct Case {
        const char* name;
        // Item id and stack size per slot, with id 0 for an empty slot; the expected strings below
        // read as id, "x", stack, with "-" for an empty slot.
        std::vector<std::pair<std::uint32_t, std::uint32_t>> slots;
        std::vector<std::uint32_t> rows;
        std::vector<std::string> expected;
        std::size_t destroyed;
    };
    // Row n of the recipe claims slot n. In "merge" the planks in slots 0 and 2 become one stack
    // of 3 + 4 = 7 and one object disappears; in "merge to the limit" 8 + 8 is 16, so 10 stay in
    // slot 0 and 6 in slot 2, and both objects live on. Rows beyond the last slot, like the axe in
    // the final case, are ignored.
    const std::vector<Case> cases = {
        {"exchange", {{kNails, 2}, {0, 0}, {kPlanks, 3}}, {kPlanks, kNails}, {"5x3", "9x2", "-"}, 0},
        {"merge", {{kPlanks, 3}, {kNails, 1}, {kPlanks, 4}}, {kPlanks, kNails}, {"5x7", "9x1", "-"}, 1},
        // Planks stack to 10: the merge stops there and the rest stays where it was.
        {"merge to the limit", {{kPlanks, 8}, {0, 0}, {kPlanks, 8}}, {kPlanks}, {"5x10", "-", "5x6"}, 0},
        {"full target", {{kPlanks, 10}, {kPlanks, 4}, {0, 0}}, {kPlanks}, {"5x10", "5x4", "-"}, 0},
        {"more rows than slots", {{kNails, 1}, {kStone, 1}, {kPlanks, 1}}, {kPlanks, kStone, kNails, kAxe},
         {"5x1", "3x1", "9x1"}, 0},
    };
    for (const Case& c : cases) {
        auto bag = MakeCollection(3);
        for (std::uint32_t i = 0; i < c.slots.size(); ++i)
            if (c.slots[i].first) Put(*bag, i, c.slots[i].first, c.slots[i].second);
        std::vector<game::ItemAmount> rows;
        // The amount is 1 for each row and does not cap the result: stacks of 3, 7 or 10 still end
        // up in the row's slot.
        for (std::uint32_t id : c.rows) rows.emplace_back(id, 1);
        // Counted after the bag is filled, so the difference measured below comes from Sort alone.
        const std::size_t live = world.LiveCount();
        game::BlueprintItemMatcher::Sort(rows, *bag);
        EXPECT_EQ(Slots(*bag), c.expected) << c.name;
        EXPECT_EQ(world.LiveCount(), live - c.destroyed) << c.name << ": an emptied stack's object goes";
        // Every item knows the slot it is in.
        for (std::uint32_t i = 0; i < bag->CollectionSize(); ++i)
            if (const game::InventoryItemBase* item = bag->Item(i).item()) {
                // Moving an item between slots must also update the index it stores, or the item
                // and the collection would disagree about its place.
                EXPECT_EQ(item->ItemIndex, i) << c.name;
            }
        bag->Clear(false);
    }
}

TEST_F(BlueprintCatalogTest, AmmunitionListsAppendToTheBuffer) {
    game::AmmunitionCatalog ammo;
    ammo.InjectBalance({{1, 48}, {2, 49}, {1, 50}});
    // The 7 already in the buffer shows that a call appends and does not clear. Asking for key 1
    // twice therefore repeats 48 and 50, and key 9, which has no rows, adds nothing.
    std::vector<std::uint32_t> buffer{7};
    ammo.GetAmmoIds(1, buffer);
    ammo.GetAmmoIds(1, buffer);
    ammo.GetAmmoIds(9, buffer);
    EXPECT_EQ(buffer, (std::vector<std::uint32_t>{7, 48, 50, 48, 50}));
    EXPECT_EQ(ammo.GetAmmoIds(2), (std::vector<std::uint32_t>{49}));

    ExpectError("AmmunitionConfig == null");
    game::AmmunitionCatalog empty;
    // An empty table is reported in the log, and a query on it still returns an empty list.
    empty.InjectBalance({});
    EXPECT_TRUE(empty.GetAmmoIds(1).empty());
}

TEST_F(BlueprintCatalogTest, InventoryManagerListsTheBuildingFurnitureAndMechanismBlueprints) {
    auto floor1 = Blueprint(1);
    auto floor2 = Blueprint(2);
    floor2.Level = 2;
    // The result rows matter here because FindBlueprintByName matches the name made from a
    // blueprint's result items; blueprints 3 and 5 both yield nails to create a tie.
    MakeCatalog({floor1, floor2, Blueprint(3), Blueprint(4), Blueprint(5)},
                {{1, 1, kPlanks}, {2, 1, kStone}, {3, 1, kNails}, {4, 1, kAxe}, {5, 1, kNails}},
                {}, {Category("Building", "1;2"), Category("Furniture", "3"), Category("Mechanism", "4;5")});
    auto ids = [](const std::vector<const game::BlueprintEntity*>& list) {
        std::vector<std::int32_t> out;
        for (const auto* entity : list) out.push_back(entity->BlueprintId);
        return out;
    };
    EXPECT_EQ(ids(manager.GetBuildingBlueprints()), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(ids(manager.GetBuildingBlueprintsOfLevel(2)), (std::vector<std::int32_t>{2}));
    EXPECT_EQ(ids(manager.GetFurnitureBlueprints()), (std::vector<std::int32_t>{3}));
    EXPECT_EQ(ids(manager.GetMechanismBlueprints()), (std::vector<std::int32_t>{4, 5}));
    struct Case {
        const char* name;
        // Zero can stand for a null result because the ids used here start at 1.
        std::int32_t expected;  // 0: none
    };
    // Nails are both furniture (3) and a mechanism (5): furniture is searched first.
    for (const Case& c : std::vector<Case>{{"Planks", 1}, {"Nails", 3}, {"Axe", 4}, {"Rope", 0}}) {
        const game::BlueprintEntity* found = manager.FindBlueprintByName(c.name);
        EXPECT_EQ(found ? found->BlueprintId : 0, c.expected) << c.name;
    }
}

} // namespace
} // namespace craftingtest
