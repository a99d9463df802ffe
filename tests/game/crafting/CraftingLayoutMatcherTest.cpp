// Recognising the blueprint a layout grid shows.

#include <gtest/gtest.h>

#include "game/crafting/CraftingLayoutMatcher.h"
#include "tests/game/crafting/CraftingFixture.h"

namespace craftingtest {
namespace {

class CraftingLayoutMatcherTest : public CraftingFixture {};

TEST_F(CraftingLayoutMatcherTest, EveryRowNeedsItsOwnSlotAndNoSlotIsLeftOver) {
    // 1: 2 planks; 2: 2 planks and 1 stone.
    game::BlueprintCatalog& catalog = MakeCatalog({Blueprint(1), Blueprint(2)}, {{1, 1, kAxe}, {2, 1, kAxe}},
                                                  {{1, 2, kPlanks}, {2, 2, kPlanks}, {2, 1, kStone}},
                                                  {Category("Bench", "1;2")});
    const game::ICraftingCategory* category = catalog.GetCategory("Bench");
    struct Slot {
        std::uint32_t id, stack;
    };
    struct Case {
        std::string name;
        std::vector<Slot> slots;  // id 0: an empty slot
        std::int32_t expected;    // 0: none
    };
    const std::vector<Case> cases = {
        {"2 planks from 3", {{kPlanks, 3}}, 1},
        {"not from 1", {{kPlanks, 1}}, 0},
        {"an empty slot is passed over", {{0, 0}, {kPlanks, 2}}, 1},
        {"planks beside stone is the two-row recipe, not 2 planks", {{kPlanks, 3}, {kStone, 5}, {0, 0}}, 2},
        {"stone first, then planks", {{kStone, 1}, {kPlanks, 3}}, 2},
        {"two slots of planks and no stone", {{kPlanks, 3}, {kPlanks, 3}}, 0},
        {"a stray third slot", {{kStone, 1}, {kPlanks, 3}, {kNails, 1}}, 0},
        {"an empty grid", {{0, 0}, {0, 0}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto grid = MakeCollection(4, "Layout");
        for (std::uint32_t i = 0; i < c.slots.size(); ++i)
            if (c.slots[i].id != 0) Put(*grid, i, c.slots[i].id, c.slots[i].stack);
        const game::BlueprintEntity* found = game::CraftingLayoutMatcher::GetBlueprintFromLayout(*grid, category);
        EXPECT_EQ(found ? found->BlueprintId : 0, c.expected);
    }
    auto grid = MakeCollection(1, "Layout");
    EXPECT_EQ(game::CraftingLayoutMatcher::GetBlueprintFromLayout(*grid, nullptr), nullptr);
}

} // namespace
} // namespace craftingtest
