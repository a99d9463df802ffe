// The starting kit of the home's base box: what the fill puts into the box's
// cells, and on the shipped home that a fresh game fills the box once, logged,
// while a second run of the same game leaves it to its saved contents.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/loot/BoxTrigger.h"
#include "game/loot/fillers/StarterBoxFiller.h"
#include "tests/game/BootedGame.h"
#include "tests/game/loot/LootFixture.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace loottest {
namespace {

// Covers the fill twice: called directly on small boxes, where every cell can be compared with its
// entry, and through two runs of the whole game that share one data folder. The helpers between
// the tests find the home's box, add up what it holds and search the log, which together tell a
// fresh fill from contents that were loaded.
class StarterBoxFillTest : public LootWorld {};

TEST_F(StarterBoxFillTest, FillsEntryIInCellIAndGrowsForALongerKit) {
    struct Case {
        const char* name;
        std::int32_t maxCells;
        std::size_t entries;
        std::size_t cells;
    };
    // Three entries in a box of 6 leave cells 3 to 5 empty, and four entries in a box of 2 make it
    // grow to 4. The box never shrinks to the kit.
    const Case cases[] = {
        {"kit shorter than the box: the cells past it stay empty", 6, 3, 6},
        {"kit longer than the box: the box grows, nothing is left out", 2, 4, 4},
    };
    // Both cases take their kit from the front of this list, so the first one stops before the
    // stone. The knife's count of 0 is there to test the lowest amount.
    const game::StarterBoxItem entries[] = {{kKnife, 0, 30}, {kWood, 5, 0}, {kNails, 1, 0}, {kStone, 40, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The box starts with two apples in cell 0, where the knife belongs, so the fill has to
        // replace what is there and not just look for free cells.
        game::BoxTrigger& box = MakeBox({{kApple, 2}}, c.maxCells);
        game::StarterBoxItems kit;
        kit.items.assign(entries, entries + c.entries);
        EXPECT_EQ(game::StarterBoxFiller::Fill(box, kit, nullptr), c.entries);
        // The size must be right before the loop reads the cells by index, so a wrong one stops
        // the test here.
        ASSERT_EQ(box.Items().size(), c.cells);
        for (std::size_t i = 0; i < c.cells; ++i) {
            const game::InventoryItemBase* item = box.Items()[i].Get();
            if (i >= c.entries) {
                EXPECT_EQ(item, nullptr) << "cell " << i;
                continue;
            }
            ASSERT_NE(item, nullptr) << "cell " << i;
            EXPECT_EQ(item->ID(), entries[i].Id);
            EXPECT_EQ(item->CurrentStackSize(), std::max(entries[i].Count, 1u)) << "count 0 gives one item";
            EXPECT_EQ(item->CurrentDurability, entries[i].Durability);
        }
    }
}

// Looks for the text anywhere within a message, so a caller needs only its fixed part and not the
// details around it.
bool Logged(const platform::MemoryLogSink& log, const std::string& text) {
    for (const auto& entry : log.Entries())
        if (entry.message.find(text) != std::string::npos) return true;
    return false;
}

game::BoxTrigger* StarterBox() {
    for (game::StarterBoxFiller* filler : platform::FindObjectsOfType<game::StarterBoxFiller>(true))
        if (auto* box = filler->GetComponent<game::BoxTrigger>()) return box;
    return nullptr;
}

// Adds up the stacks of one id over all cells, so the result does not depend on how the items are
// spread.
std::uint32_t Held(const game::BoxTrigger& box, std::uint32_t id) {
    std::uint32_t held = 0;
    for (const auto& cell : box.Items())
        if (const game::InventoryItemBase* item = cell.Get(); item && item->ID() == id) held += item->CurrentStackSize();
    return held;
}

TEST(StarterBoxHomeTest, AFreshGameFillsTheHomeBoxOnce) {
    // The folder outlives both games below, so the second one starts from what the first one
    // saved.
    platform::testing::TemporaryFolder data;
    {
        // The block ends the first game before the second is created. The two never have the
        // folder open together.
        gametest::BootedGame game(data.Path());
        ASSERT_TRUE(gametest::ReachHome(game));
        game::BoxTrigger* box = StarterBox();
        ASSERT_NE(box, nullptr) << "the home's start chest carries the filler";
        EXPECT_TRUE(Logged(game.log, "[StarterBoxFiller] filled"));
        EXPECT_EQ(Held(*box, 2), 1u) << "an axe";
        EXPECT_EQ(Held(*box, 136), 10u) << "planks";
        EXPECT_EQ(Held(*box, 26), 20u) << "nails";
        EXPECT_EQ(Held(*box, 5), 3u) << "beans";
        EXPECT_EQ(Held(*box, 16), 2u) << "bandages";
        // The player takes the axe before quitting.
        for (std::uint32_t i = 0; i < box->Items().size(); ++i)
            if (box->Items()[i].Get() && box->Items()[i].Get()->ID() == 2) box->RemoveItem(i);
        gametest::ExpectNoErrors(game.log);
    }
    {
        gametest::BootedGame game(data.Path());
        ASSERT_TRUE(gametest::ReachHome(game));
        game::BoxTrigger* box = StarterBox();
        ASSERT_NE(box, nullptr);
        // Three checks together show a loaded box: no fill was logged, the axe is still missing,
        // and the planks are there at 10. A second fill would bring the axe back, and a lost save
        // would leave no planks.
        EXPECT_FALSE(Logged(game.log, "[StarterBoxFiller] filled"));
        EXPECT_EQ(Held(*box, 2), 0u) << "the taken axe is not given again";
        EXPECT_EQ(Held(*box, 136), 10u) << "the rest of the kit is the box's saved contents";
        gametest::ExpectNoErrors(game.log);
    }
}

}  // namespace
}  // namespace loottest
