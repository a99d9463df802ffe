// A container topped up with the items it must hold, at its start.
#include <gtest/gtest.h>

#include <vector>

#include "game/loot/fillers/ContainerRequiredItems.h"
#include "tests/game/loot/LootFixture.h"

namespace loottest {
namespace {

class ContainerRequiredItemsTest : public LootWorld {};

TEST_F(ContainerRequiredItemsTest, AddsOneOfEachMissingIdInListOrder) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::uint32_t, std::uint32_t>> cells;
        std::vector<std::int32_t> missing;
        std::vector<std::uint32_t> idsAfter;  // cell by cell, 0 for an empty cell
    };
    const Case cases[] = {
        {"1 of 3 ids held", {{kWood, 4}, {0, 0}}, {kKnife, kStone}, {kWood, kKnife, kStone}},
        {"none held", {}, {kWood, kKnife, kStone}, {kWood, kKnife, kStone}},
        {"all held", {{kStone, 1}, {kKnife, 1}, {kWood, 2}}, {}, {kStone, kKnife, kWood}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::BoxTrigger& box = MakeBox(c.cells, 3);
        auto& required = box.GetGameObject().AddComponent<game::ContainerRequiredItems>();
        required.requiredItemIds = {kWood, kKnife, kStone};
        Step();
        EXPECT_EQ(required.MissingIds(), c.missing);
        std::vector<std::uint32_t> ids;
        for (const auto& cell : box.Items()) ids.push_back(cell.Get() ? cell.Get()->ID() : 0);
        EXPECT_EQ(ids, c.idsAfter);
    }
}

}  // namespace
}  // namespace loottest
