// The add counter and the collection must agree: whenever the counter reports
// room for a stack the collection takes all of it, and whenever it reports no
// room the collection refuses and changes nothing.
#include <gtest/gtest.h>

#include <random>

#include "tests/game/items/ItemsFixture.h"

namespace itemstest {
namespace {

using AddCounterAgreementTest = ItemsFixture;

TEST_F(AddCounterAgreementTest, CounterAndCollectionAgreeOnRandomCollections) {
    const std::uint32_t ids[] = {kApple, kWood, kKnife, kBig};
    std::mt19937 random(20261230);
    int accepted = 0, refused = 0;
    for (int round = 0; round < 400; ++round) {
        const std::uint32_t slots = std::uniform_int_distribution<std::uint32_t>(0, 8)(random);
        auto bag = MakeCollection(slots);
        bag->canStackItems = random() % 5 != 0;
        for (std::uint32_t i = 0; i < slots; ++i) {
            if (random() % 3 == 0) continue;
            const std::uint32_t id = ids[random() % 3];
            const std::uint32_t max = controller.GetItemConfig(id).MaxStackSize();
            Put(*bag, i, id, std::uniform_int_distribution<std::uint32_t>(1, max)(random));
        }
        // A grid of no columns takes no new stacks, only units on the ones it has.
        if (random() % 10 == 0) bag->columnSetting = 0;
        const std::uint32_t id = ids[random() % 4];
        const std::uint32_t max = controller.GetItemConfig(id).MaxStackSize();
        const std::uint32_t stack = std::uniform_int_distribution<std::uint32_t>(1, std::min<std::uint32_t>(max * 3, 120000))(random);

        const std::uint32_t countBefore = bag->GetItemCount(id);
        std::uint32_t occupiedBefore = slots - bag->GetEmptySlotCount(true);
        game::InventoryItemBase& item = Make(id, stack);
        const bool counterSays = bag->CanAddItem(item);
        const bool added = bag->AddItem(&item, nullptr, true, true, false);
        SCOPED_TRACE("round " + std::to_string(round) + ": " + std::to_string(stack) + " of " + std::to_string(id) +
                     " into " + std::to_string(slots) + " slots");
        ASSERT_EQ(added, counterSays);
        if (added) {
            ++accepted;
            EXPECT_EQ(bag->GetItemCount(id), countBefore + stack);
            for (const auto& slot : bag->Items()) {
                if (!slot->item()) continue;
                EXPECT_LE(slot->item()->CurrentStackSize(), slot->item()->MaxStackSize());
            }
        } else {
            ++refused;
            EXPECT_EQ(bag->GetItemCount(id), countBefore);
            EXPECT_EQ(slots - bag->GetEmptySlotCount(true), occupiedBefore);
            // The room really was short: unit by unit, fewer than the stack fit.
            if (id != kBig) {
                std::uint32_t fitted = 0;
                while (fitted <= stack && bag->AddItem(&Make(id, 1), nullptr, false, false, false)) ++fitted;
                EXPECT_LT(fitted, stack);
            }
        }
        // The rebuilt snapshot matches the slots after every add.
        bag->RebuildCounter(true);
        EXPECT_EQ(bag->GetEmptySlotCount(false), bag->GetEmptySlotCount(true));
        world.FlushDestroyed();
    }
    // Both outcomes were exercised.
    EXPECT_GT(accepted, 50);
    EXPECT_GT(refused, 50);
}

}  // namespace
}  // namespace itemstest
