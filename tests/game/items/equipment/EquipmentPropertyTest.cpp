// Thousands of random uses, equips, bag swaps, moves, adds and removals from a
// fixed seed. After every step: no unit is made or lost but by a use, add or
// removal; every item object lies in exactly one slot; the inventory has its
// 20 slots plus the worn bag's; the wearer's stats are what is worn.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <string>

#include "game/items/kinds/EquippableInventoryItem.h"
#include "game/items/stats/StatDefinition.h"
#include "tests/game/items/PlayerItemsFixture.h"

namespace playertest {
namespace {

// Counts gives the units held per item id and CheckInvariants compares it with a ledger the test
// keeps by hand, so a step that makes or loses units shows up at that step.
class EquipmentPropertyTest : public PlayerItemsFixture {
public:
    // Sums the stacks of both collections per id: apples in stacks of 10 and 7 give 17 under one
    // key. An id with no stack gets no entry, so a ledger compared with this map must erase an id
    // that falls to zero.
    std::map<std::uint32_t, std::uint64_t> Counts() {
        std::map<std::uint32_t, std::uint64_t> counts;
        for (game::ItemCollectionBase* collection : {static_cast<game::ItemCollectionBase*>(&inventory),
                                                     static_cast<game::ItemCollectionBase*>(&equipment)})
            for (const auto& slot : collection->Items())
                if (slot->item()) counts[slot->item()->ID()] += slot->item()->CurrentStackSize();
        return counts;
    }
    // An item without the stat gives 0, so the result can be added for each worn item without a
    // check.
    static float StatOf(const game::InventoryItemBase& item, const std::string& name) {
        for (const game::StatDecorator& stat : item.ItemStats())
            if (stat.StatDefinition && stat.StatDefinition->StatName == name) return stat.floatValue();
        return 0;
    }
    void CheckInvariants(const std::map<std::uint32_t, std::uint64_t>& expected, int step) {
        // Objects used up during the step have to go first, since the live count is compared with
        // the occupied slots below.
        world.FlushDestroyed();
        ASSERT_EQ(Counts(), expected) << "step " << step;
        std::set<const game::InventoryItemBase*> seen;
        for (game::ItemCollectionBase* collection : {static_cast<game::ItemCollectionBase*>(&inventory),
                                                     static_cast<game::ItemCollectionBase*>(&equipment)})
            for (std::uint32_t i = 0; i < collection->CollectionSize(); ++i)
                if (const game::InventoryItemBase* item = collection->Item(i).item()) {
                    // The insert reports false when the pointer is already in the set, which
                    // catches one object held by two slots, in the same collection or across both.
                    ASSERT_TRUE(seen.insert(item).second) << "step " << step << ": one object in two slots";
                    ASSERT_EQ(item->ItemCollection, collection) << "step " << step;
                    ASSERT_EQ(item->ItemIndex, i) << "step " << step;
                    ASSERT_GT(item->CurrentStackSize(), 0u) << "step " << step;
                }
        ASSERT_EQ(world.LiveCount(), seen.size()) << "step " << step << ": an object outside every slot";
        ASSERT_EQ(inventory.CollectionSize(), 20u + equipment.EquippedBagSlots()) << "step " << step;
        // The totals are summed afresh from what is worn, so a bonus left behind by an unequip or
        // applied twice makes the player's stat differ.
        float armor = 0, attack = 0, speed = 0;
        for (const auto& slot : equipment.Items())
            if (const game::InventoryItemBase* item = slot->item()) {
                armor += StatOf(*item, "Armor");
                attack += StatOf(*item, "Damage");
                speed += StatOf(*item, "Speed");
                ASSERT_TRUE(dynamic_cast<const game::EquippableInventoryItem*>(item)->IsEquipped());
            }
        ASSERT_FLOAT_EQ(StatValue(kArmor), armor) << "step " << step;
        ASSERT_FLOAT_EQ(StatValue(kDamage), attack) << "step " << step;
        ASSERT_FLOAT_EQ(StatValue(kSpeed), speed) << "step " << step;
    }
};

TEST_F(EquipmentPropertyTest, UnitsSlotsSizesAndStatsHoldThroughRandomPlay) {
    std::mt19937 random(20261230);
    const std::uint32_t gear[] = {kKnife, kDrill, kVest, kHelmet, kGasMask, kPants, kBoots,
                                  kBag4, kBag6, kBag8, kBag10, kBag12};
    std::uint32_t slot = 0;
    // Twelve pieces of gear fill slots 0 to 11 and the apples slots 12 and 13, which leaves 6 of
    // the 20 slots free.
    for (std::uint32_t id : gear) Give(id, 1, slot++);
    Give(kApple, 10, slot++);
    Give(kApple, 7, slot++);
    std::map<std::uint32_t, std::uint64_t> expected = Counts();
    // The distribution includes both ends, hence the minus one: a bound of 6 gives 0 to 5. The
    // bound must be at least 1, as 0 would wrap to the largest value.
    auto pick = [&random](std::uint32_t bound) { return std::uniform_int_distribution<std::uint32_t>(0, bound - 1)(random); };
    int equips = 0, bagChanges = 0, refused = 0;
    for (int step = 0; step < 4000; ++step) {
        switch (pick(6)) {
            case 0:
            case 1: {  // use some gear, worn or carried (bags included)
                game::ItemCollectionBase& from = pick(3) == 0 ? static_cast<game::ItemCollectionBase&>(equipment) : inventory;
                // An empty slot gives a null item and the cast keeps it null, so such a pick, or
                // one of food or wood, does nothing this step.
                if (auto* item = dynamic_cast<game::EquippableInventoryItem*>(from.Item(pick(from.CollectionSize())).item())) {
                    // Both values are read before the use, which can change them: they tell
                    // putting on from taking off, and show whether the bag slots changed.
                    const std::uint32_t sizeBefore = inventory.CollectionSize();
                    const bool wasOn = item->IsEquipped();
                    if (item->Use() == 1) {
                        equips += wasOn ? 0 : 1;
                        bagChanges += inventory.CollectionSize() != sizeBefore ? 1 : 0;
                    } else {
                        ++refused;
                    }
                }
                break;
            }
            case 2: {  // eat an apple
                if (game::InventoryItemBase* apple = inventory.Find(kApple)) {
                    const std::int32_t used = apple->Use();
                    if (used > 0) expected[kApple] -= static_cast<std::uint32_t>(used);
                    if (expected[kApple] == 0) expected.erase(kApple);
                }
                break;
            }
            case 3:  // drag inside the inventory
                inventory.SwapOrMerge(pick(inventory.CollectionSize()), inventory, pick(inventory.CollectionSize()));
                break;
            case 4: {  // pick some wood up
                const std::uint32_t amount = 1 + pick(60);
                // A refused add must leave nothing behind, as the ledger grows by the full amount
                // or not at all.
                if (manager.AddItem(kWood, "Test", amount)) expected[kWood] += amount;
                break;
            }
            default: {  // hand some wood over
                const std::uint32_t removed = manager.RemoveItem(kWood, 1 + pick(80), false);
                // The request may exceed what is held, so the returned count is subtracted. With
                // no wood this creates a zero entry, which the next line erases again.
                expected[kWood] -= removed;
                if (expected[kWood] == 0) expected.erase(kWood);
                break;
            }
        }
        CheckInvariants(expected, step);
        // A failed ASSERT leaves only the helper it stands in, so the loop has to stop itself
        // here.
        if (HasFatalFailure()) return;
        // Once the apples are eaten, a step divisible by 500 brings 5 more and the ledger is
        // counted anew, so the eating case does not stay idle for the rest of the walk.
        if (expected.count(kApple) == 0 && step % 500 == 0) {
            Give(kApple, 5, static_cast<std::uint32_t>(inventory.FindFirstEmptySlot() < 0 ? 0 : inventory.FindFirstEmptySlot()));
            expected = Counts();
        }
    }
    // The walk reached the interesting cases: equips, bag changes and refusals.
    EXPECT_GT(equips, 100);
    EXPECT_GT(bagChanges, 50);
    EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace playertest
