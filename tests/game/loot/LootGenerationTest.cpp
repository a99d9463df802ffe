// Rolling loot: cell counts, picks without replacement, amounts and wear, the
// locked part, restored locations and the pouch roller (scripted random).

#include <gtest/gtest.h>

#include "game/locations/save/LocationSaveManager.h"
#include "game/loot/InventoryLootGenerator.h"
#include "game/loot/LootTable.h"
#include "game/loot/LootTableRoller.h"
#include "tests/game/loot/LootFixture.h"

namespace loottest {
namespace {

using Counts = std::map<std::uint32_t, std::uint32_t>;

// Weight 1 and wear 0 to 0 are the defaults, so a test that names only the amounts gets an unworn
// entry with the same chance as its neighbours.
game::LootTableEntry Entry(std::uint32_t id, std::uint32_t min, std::uint32_t max, float weight = 1.0f,
                           float minWear = 0.0f, float maxWear = 0.0f) {
    // The entry stores its upper amount before its lower one, so the two are swapped here:
    // Entry(kApple, 1, 3) becomes {kApple, 3, 1, ...}. Passing them straight through would turn
    // each range around.
    return {id, max, min, weight, minWear, maxWear};
}

class LootGenerationTest : public LootWorld {
protected:
    // A loot box whose generator rolls from the table when the box starts.
    game::BoxTrigger* RollBox(game::LootTable& table) {
        auto& go = platform::GameObject::Create("Crate");
        go.SetActive(false);  // the scene sets the fields before the object wakes
        auto& box = go.AddComponent<game::BoxTrigger>();
        box.uniqueName = "Crate";
        go.AddComponent<game::InventoryLootGenerator>().mainTable = &table;
        // An empty roll destroys the object during the step below, so the box is watched through a
        // weak reference. A raw pointer could dangle by the time it is tested.
        platform::WeakRef<game::BoxTrigger> kept(&box);
        go.SetActive(true);
        Step();
        // A box that is already gone and one only flagged for destruction both come back as null,
        // so callers need a single check.
        return kept && !kept->GetGameObject().IsDestroyFlagged() ? kept.Get() : nullptr;
    }
};

TEST_F(LootGenerationTest, CellCountsFollowTheWeightsAndTheLastRowCatchesTheRest) {
    struct Case {
        std::vector<game::CellCountWeight> rows;
        float draw;
        std::int32_t cells;
    };
    // With weights 3 and 1 the first row owns the draws up to 3/4: 0.5 gives 2 cells and 0.8 gives
    // 5. A draw of exactly 1 still ends on the last row, as does a table whose weights add up to
    // 0. No rows at all means 0 cells.
    for (const Case& c : {Case{{}, 0.3f, 0}, Case{{{2, 3.0f}, {5, 1.0f}}, 1.0f, 5}, Case{{{2, 3.0f}, {5, 1.0f}}, 0.5f, 2},
                          Case{{{2, 3.0f}, {5, 1.0f}}, 0.8f, 5}, Case{{{2, 0.0f}, {7, 0.0f}}, 0.0f, 7}}) {
        SCOPED_TRACE(testing::Message() << "draw " << c.draw << " over " << c.rows.size() << " rows");
        ScriptedRandom random({c.draw});
        platform::ScopedRandomSource scoped(random);
        EXPECT_EQ(game::InventoryLootGenerator::RollCellCount(c.rows), c.cells);
    }
}

TEST_F(LootGenerationTest, PicksAreDistinctEntriesWithTheirAmountsAndWear) {
    {
        SCOPED_TRACE("more cells than entries yields each entry once");
        platform::Random::InitState(7);
        auto items = game::InventoryLootGenerator::GenerateItems(
            5, {Entry(kApple, 1, 3), Entry(kWood, 2, 2), Entry(kStone, 1, 1, 0.0f)});
        // Counting by id leaves the order of the picks out of the comparison. A repeated pick
        // would show as a count of 2, and a stone as an extra key.
        Counts ids;
        for (auto* item : items) ++ids[item->ID()];
        EXPECT_EQ(ids, (Counts{{kApple, 1}, {kWood, 1}})) << "weight 0 is never picked";
    }
    struct Case {
        const char* name;
        game::LootTableEntry entry;
        std::uint32_t stack;
        std::int32_t wear;
    };
    // For amounts 2 to 4 the draw of 0.99 gives 2 + 0.99 * 2 = 3.98, which is cut down to 3. The
    // wear cases use equal bounds, so their result does not hang on a draw.
    for (const Case& c : {Case{"amounts 0..0 give a stack of 1", Entry(kApple, 0, 0), 1, 0},
                          Case{"durability 0 and 0 leaves the item new", Entry(kKnife, 1, 1, 1, 0, 0), 1, 0},
                          Case{"durability 50 and 50 leaves half", Entry(kKnife, 1, 1, 1, 50, 50), 1, 50},
                          Case{"the upper amount only on an exact draw", Entry(kApple, 2, 4), 3, 0}}) {
        SCOPED_TRACE(c.name);
        ScriptedRandom random({0.0f, 0.99f});  // pick, then the amount draw
        platform::ScopedRandomSource scoped(random);
        auto items = game::InventoryLootGenerator::GenerateItems(1, {c.entry});
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0]->CurrentStackSize(), c.stack);
        EXPECT_EQ(items[0]->CurrentDurability, c.wear);
    }
}

TEST_F(LootGenerationTest, ABoxRollsItsCellsAndItsLockedPartOrGoes) {
    game::LootTable hack;
    hack.SetName("CrateHack_T1");
    hack.Entries = {Entry(kKnife, 1, 1)};
    hack.CellCounts = {{1, 1.0f}};
    game::LootTable table;
    table.SetName("Crate_T1");
    table.Entries = {Entry(kApple, 1, 3), Entry(kWood, 1, 3), Entry(kNails, 1, 3)};
    table.CellCounts = {{2, 1.0f}};
    table.HackLoot = game::HackLootSettings{40, "CrateHack_T1"};
    table.hackTableOverride = &hack;
    game::BoxTrigger* box = RollBox(table);
    ASSERT_NE(box, nullptr);
    // Which two of the three entries come up is left to chance, so only the number of different
    // ids is checked. The hack table has one entry of exactly one knife and can be compared in
    // full.
    EXPECT_EQ(Count(box->Items()).size(), 2u);
    EXPECT_EQ(Count(box->HackItems()), (Counts{{kKnife, 1}}));
    EXPECT_EQ(box->HackPrice, 40);
    EXPECT_EQ(box->HackTableName, "CrateHack_T1");
    EXPECT_TRUE(log.Contains("[Loot] Crate rolled"));

    // Without rows the cell count is 0, as in the cell count cases above, so the regular part is
    // empty while the locked part still rolls.
    table.CellCounts.clear();
    box = RollBox(table);
    ASSERT_NE(box, nullptr) << "no regular items, but hack loot: the box stays";
    EXPECT_TRUE(box->Items().empty());

    table.HackLoot.reset();
    EXPECT_EQ(RollBox(table), nullptr) << "an empty roll removes the object";
}

TEST_F(LootGenerationTest, ARestoredLocationRollsNothingUnlessTheTableAsks) {
    auto& saves = platform::GameObject::Create("Saves").AddComponent<game::LocationSaveManager>();
    saves.ForcedSavable = true;
    game::LootTable table;
    table.SetName("Crate_T1");
    table.Entries = {Entry(kApple, 1, 1)};
    table.CellCounts = {{1, 1.0f}};
    game::BoxTrigger* box = RollBox(table);
    ASSERT_NE(box, nullptr);
    // The box is empty and yet still there: skipping the roll must not be treated like a roll that
    // gave nothing, which would remove the object.
    EXPECT_TRUE(box->Items().empty());
    // Nothing else changes between the two boxes, so the apple in the second one can only come
    // from this flag.
    table.GenerateInRestoredLocation = true;
    box = RollBox(table);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Count(box->Items()), (Counts{{kApple, 1}}));
}

TEST_F(LootGenerationTest, TheRollerKeepsChancesAndShufflesAlikeWithinAMillisecond) {
    game::LootTableRoller roller;
    // Both rolls below read the same pinned time. With a running clock they could fall into
    // different milliseconds and come out in different orders.
    roller.now = [] { return std::int64_t{1'700'000'000'123}; };
    roller.Entries = {{kApple, 0.0f, 1, 2}, {kWood, 0.0f, 1, 2}};
    EXPECT_TRUE(roller.Roll(1, 1).empty()) << "chances of 0 give nothing";

    roller.Entries = {{kApple, 1.0f, 1, 1}, {kWood, 1.0f, 1, 1}, {kStone, 1.0f, 1, 1}, {kNails, 1.0f, 1, 1}};
    // The ids are kept in rolled order, because the order is what the two rolls must share. Counts
    // would be equal for any shuffle of four certain entries.
    std::vector<std::uint32_t> first, second;
    for (auto* item : roller.Roll(4, 4)) first.push_back(item->ID());
    for (auto* item : roller.Roll(4, 4)) second.push_back(item->ID());
    EXPECT_EQ(first.size(), 4u);
    EXPECT_EQ(first, second);
}

} // namespace
} // namespace loottest
