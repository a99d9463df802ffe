// Items and item-amount rows converted both ways within each item's maximum
// stack size, with a fixed-seed conservation check, the odd maximum below 1,
// unknown ids and the stat actions.

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "game/items/InventoryItemUtility.h"
#include "tests/game/items/ItemsFixture.h"

namespace itemstest {
namespace {

using game::InventoryItemBase;
using game::InventoryItemUtility;
using game::ItemAmount;

constexpr std::uint32_t kStack10 = 20;  // stack 10
constexpr std::uint32_t kStack0 = 21;   // a broken definition: maximum 0
// An id that no row defines, for the path that warns and skips.
constexpr std::uint32_t kUnknown = 999;

class InventoryItemUtilityTest : public ItemsFixture {
protected:
    // InjectBalance is given a whole table, so the fixture's own rows are copied first and the two
    // extra ones appended. Passing the new rows alone would leave out apple, wood and knife.
    InventoryItemUtilityTest() {
        std::vector<game::ItemConfig> rows = model.ItemConfigs();
        rows.push_back(Row(kStack10, "ten", 10));
        rows.push_back(Row(kStack0, "zero", 0));
        model.InjectBalance(std::move(rows));
    }

    using Pieces = std::vector<std::pair<std::uint32_t, std::uint32_t>>;
    // Brings rows and items into the same list of id and amount pairs, so one expected value can
    // be compared with the result of either form. Order is kept and equal ids are not merged.
    static Pieces Of(const std::vector<ItemAmount>& rows) {
        Pieces pieces;
        for (const ItemAmount& row : rows) pieces.emplace_back(row.ItemId(), row.Amount());
        return pieces;
    }
    static Pieces Of(const std::vector<InventoryItemBase*>& items) {
        Pieces pieces;
        for (const InventoryItemBase* item : items) pieces.emplace_back(item->ID(), item->CurrentStackSize());
        return pieces;
    }
};

TEST_F(InventoryItemUtilityTest, RowsAndItemsSplitAtTheMaximum) {
    struct Case {
        const char* name;
        std::vector<ItemAmount> rows;
        // Full stacks come first and the rest last, with no empty piece after an exact fit: 41
        // apples at 20 give 20, 20, 1, while 10 at 10 stay one piece. Ids keep the order of their
        // rows.
        Pieces split;       // EnforceMaxStackSize and CreateItems with the flag
        Pieces unsplit;     // CreateItems without the flag
    } cases[] = {
        {"25 at maximum 10", {{kStack10, 25}}, {{kStack10, 10}, {kStack10, 10}, {kStack10, 5}}, {{kStack10, 25}}},
        {"exactly the maximum", {{kStack10, 10}}, {{kStack10, 10}}, {{kStack10, 10}}},
        {"two ids in order", {{kApple, 41}, {kKnife, 2}},
         {{kApple, 20}, {kApple, 20}, {kApple, 1}, {kKnife, 1}, {kKnife, 1}}, {{kApple, 41}, {kKnife, 2}}},
        {"an unknown id among others", {{kUnknown, 3}, {kWood, 5}}, {{kWood, 5}}, {{kWood, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Of(InventoryItemUtility::EnforceMaxStackSize(c.rows)), c.split);
        EXPECT_EQ(Of(InventoryItemUtility::CreateItems(c.rows, true)), c.split);
        // Without the flag one item carries the whole amount, even above its maximum. An unknown
        // id is dropped on each of these routes, and the rows after it are still handled.
        EXPECT_EQ(Of(InventoryItemUtility::CreateItems(c.rows, false)), c.unsplit);
    }
    EXPECT_TRUE(log.Contains("999", platform::LogLevel::Warning));
}

TEST_F(InventoryItemUtilityTest, ItemsBecomeRowsOfAtMostTheMaximum) {
    InventoryItemBase& ten = Make(kStack10, 25);
    InventoryItemBase& empty = Make(kWood, 0);
    InventoryItemBase& wood = Make(kWood, 7);
    // The null pointer and the item with an empty stack are passed over and leave no row, while
    // the order of the others is kept.
    EXPECT_EQ(Of(InventoryItemUtility::ItemsToAmounts({&ten, nullptr, &empty, &wood})),
              (Pieces{{kStack10, 10}, {kStack10, 10}, {kStack10, 5}, {kWood, 7}}));
}

// 25 at a maximum of 10 leaves 10 in the original object and puts 10 and 5 into new ones. They
// follow it directly, before the wood. Keeping the original alive matters because the bag's slot
// still points to it.
TEST_F(InventoryItemUtilityTest, AnOversizedItemKeepsOneStackAndNewItemsTakeTheRest) {
    auto bag = MakeCollection(2);
    InventoryItemBase& ten = Put(*bag, 0, kStack10, 25);
    InventoryItemBase& fits = Make(kWood, 20);
    // Writing out the vector type picks the overload that takes items and not the one that takes
    // rows.
    const std::vector<InventoryItemBase*> items = InventoryItemUtility::EnforceMaxStackSize(std::vector<InventoryItemBase*>{&ten, &fits});
    EXPECT_EQ(Of(items), (Pieces{{kStack10, 10}, {kStack10, 10}, {kStack10, 5}, {kWood, 20}}));
    EXPECT_EQ(items[0], &ten);
    EXPECT_EQ(items[3], &fits);
    // The bag still holds a live item, now of one full stack.
    EXPECT_TRUE(ten.IsAlive());
    EXPECT_EQ(bag->Item(0u).item(), &ten);
}

// Cutting off 0 units at a time would never use up the 7, so such a maximum means no splitting at
// all. Each of the four entry points has to treat it the same way and give one piece of 7.
TEST_F(InventoryItemUtilityTest, AMaximumBelowOneKeepsTheWholeAmountInOnePiece) {
    InventoryItemBase& broken = Make(kStack0, 7);
    EXPECT_EQ(Of(InventoryItemUtility::ItemsToAmounts({&broken})), (Pieces{{kStack0, 7}}));
    EXPECT_EQ(Of(InventoryItemUtility::EnforceMaxStackSize(ItemAmount(kStack0, 7))), (Pieces{{kStack0, 7}}));
    EXPECT_EQ(Of(InventoryItemUtility::CreateItems({{kStack0, 7}}, true)), (Pieces{{kStack0, 7}}));
    EXPECT_EQ(Of(InventoryItemUtility::EnforceMaxStackSize(&broken)), (Pieces{{kStack0, 7}}));
    EXPECT_TRUE(log.Contains("The item 21 has a maximum stack size below 1", platform::LogLevel::Warning));
}

TEST_F(InventoryItemUtilityTest, SplittingKeepsEveryIdsTotal) {
    // With a fixed seed this generator gives the same sequence on each run, so a failure can be
    // repeated.
    std::mt19937 random(1234);
    const std::uint32_t ids[] = {kApple, kWood, kKnife, kStack10, kBig};
    for (int round = 0; round < 50; ++round) {
        std::vector<ItemAmount> rows;
        std::map<std::uint32_t, std::uint64_t> total;
        for (int i = 0; i < 6; ++i) {
            const std::uint32_t id = ids[random() % 5];
            // Amounts run from 0 to 59, so there are empty rows as well as rows above several
            // maximums. An id can also come up more than once in a round, which is why the totals
            // are summed.
            const std::uint32_t amount = random() % 60;
            rows.emplace_back(id, amount);
            total[id] += amount;
        }
        // Holds pieces to three rules: none is above its item's maximum, none is empty where the
        // route leaves out zeros, and the sum per id equals what went in.
        const auto check = [&](const Pieces& pieces, bool skipsZero) {
            std::map<std::uint32_t, std::uint64_t> seen;
            for (const auto& [id, amount] : pieces) {
                seen[id] += amount;
                EXPECT_LE(amount, controller.GetItemConfig(id).MaxStackSize()) << id;
                if (skipsZero) {
                    EXPECT_GT(amount, 0u);
                }
            }
            // Looking up an id that has no pieces gives 0, which is right for an id whose rows
            // were all zero.
            for (const auto& [id, amount] : total) EXPECT_EQ(seen[id], amount) << id;
        };
        // Splitting rows is not held to leaving out zero amounts, so the last argument is false.
        // Items created with the flag are, and so are the rows made from them.
        check(Of(InventoryItemUtility::EnforceMaxStackSize(rows)), false);
        const std::vector<InventoryItemBase*> items = InventoryItemUtility::CreateItems(rows, true);
        check(Of(items), true);
        check(Of(InventoryItemUtility::ItemsToAmounts(items)), true);
        // Creates oversized items first and splits them afterwards; the totals and limits must
        // come out as they do when splitting on creation.
        check(Of(InventoryItemUtility::EnforceMaxStackSize(InventoryItemUtility::CreateItems(rows, false))), false);
    }
}

TEST_F(InventoryItemUtilityTest, UseAddsTheStatsUnUseTakesThemAndOtherActionsWarn) {
    game::StatsProvider provider{database};
    CharacterStats character;
    character.stats.dataProviders = {&provider};
    character.stats.Prepare();
    const game::StatDefinition& energy = database.statDefinitions[1];
    // The amount is given as text and, with the Add effect, changes the stat's current maximum by
    // 10.
    const std::vector<game::StatDecorator> stats{{&energy, "10", game::StatDecoratorActionEffect::Add}};
    const float start = character.stats.Get(energy)->currentMaxValue();
    struct Case {
        const char* action;
        float change;
    } cases[] = {{"Use", 10}, {"UnUse", -10}, {"Wear", 10}};
    // One character goes through all the cases, so the changes build up: start + 10, back to
    // start, then start + 10 again. Reordering the cases changes each expected value.
    float expected = start;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // Wear is not a known action. It is treated as a use, so the stat rises by 10, and the
        // warning is the sign that the fallback was taken.
        InventoryItemUtility::SetItemProperties(&character, stats, c.action, true);
        expected += c.change;
        EXPECT_FLOAT_EQ(character.stats.Get(energy)->currentMaxValue(), expected);
    }
    EXPECT_TRUE(log.Contains("Action Wear not found (Going with default use)", platform::LogLevel::Warning));
    InventoryItemUtility::SetItemProperties(nullptr, stats, "Use", true);  // no character: nothing
}

}  // namespace
}  // namespace itemstest
