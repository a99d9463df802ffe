// Random sequences of every operation that moves units over a few collections
// (moves of held items between collections included):
// the units of each item id held always equal those added minus those reported
// taken or removed, and an operation that answers true changed something while
// one that answers false changed nothing.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "game/items/InventoryManager.h"
#include "game/items/ItemAmount.h"
#include "tests/game/items/ItemsFixture.h"

namespace itemstest {
namespace {

class ConservationTest : public ItemsFixture {
protected:
    // Every slot's id, stack and object, for "did anything change".
    std::vector<std::tuple<const void*, std::uint32_t, std::uint32_t, const void*>> State() const {
        std::vector<std::tuple<const void*, std::uint32_t, std::uint32_t, const void*>> state;
        for (const auto* c : all)
            for (const auto& slot : c->Items()) {
                const game::InventoryItemBase* item = slot->item();
                state.emplace_back(c, item ? item->ID() : 0, item ? item->CurrentStackSize() : 0, item);
            }
        return state;
    }
    std::map<std::uint32_t, std::uint64_t> Held() const {
        std::map<std::uint32_t, std::uint64_t> held;
        std::set<const game::InventoryItemBase*> seen;
        for (const auto* c : all)
            for (const auto& slot : c->Items())
                if (const game::InventoryItemBase* item = slot->item()) {
                    EXPECT_TRUE(seen.insert(item).second) << "one object in two slots";
                    held[item->ID()] += item->CurrentStackSize();
                    EXPECT_GT(item->CurrentStackSize(), 0u) << "no empty object stays in a slot";
                    EXPECT_EQ(item->ItemCollection, c);
                }
        return held;
    }

    std::vector<game::ItemCollectionBase*> all;
};

TEST_F(ConservationTest, RandomOperationsNeitherCreateNorLoseUnits) {
    game::InventoryManager manager;
    manager.Bind();
    auto inventory = MakeCollection(8, "Inventory");
    auto pockets = MakeCollection(4, "Pockets");
    auto bank = MakeCollection(5, "Bank");
    all = {inventory.get(), pockets.get(), bank.get()};
    manager.AddLootCollection(*inventory, 50);
    manager.AddLootCollection(*pockets, 60);
    manager.AddBankCollection(*bank);

    const std::uint32_t ids[] = {kApple, kWood, kKnife};
    std::map<std::uint32_t, std::uint64_t> expected;
    std::mt19937 random(20261230);
    auto pick = [&](std::uint32_t n) { return static_cast<std::uint32_t>(random() % n); };

    for (int step = 0; step < 5000; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        const std::uint32_t id = ids[pick(3)];
        const std::uint32_t amount = 1 + pick(30);
        game::ItemCollectionBase& a = *all[pick(3)];
        game::ItemCollectionBase& b = *all[pick(3)];
        const std::uint32_t slotA = a.CollectionSize() ? pick(a.CollectionSize()) : 0;
        const std::uint32_t slotB = b.CollectionSize() ? pick(b.CollectionSize()) : 0;
        const auto before = State();
        bool answer = false;
        bool judged = true;  // whether the answer must match "something changed"
        switch (pick(14)) {
            case 12: {
                // A held item added straight to another collection moves there.
                game::InventoryItemBase* item = a.Item(slotA).item();
                answer = item && b.AddItem(item, nullptr, true, true, false);
                judged = &a != &b;
                break;
            }
            case 13: {
                game::InventoryItemBase* item = a.Item(slotA).item();
                answer = item && manager.AddItem(item);
                judged = false;  // the manager may put it back where it was
                break;
            }
            case 11: {
                game::InventoryItemBase* item = a.Item(slotA).item();
                answer = item && b.AddItemAndRemove(item, nullptr, true, "");
                judged = &a != &b;  // within one collection it may land where it was
                break;
            }
            case 0: {
                game::InventoryItemBase& item = Make(id, amount);
                answer = manager.AddItem(&item);
                if (answer) {
                    expected[id] += amount;
                } else {
                    world.Destroy(&item);
                }
                break;
            }
            case 1: {
                game::InventoryItemBase& item = Make(id, amount);
                answer = a.AddItem(&item, nullptr, true, true, false);
                if (answer) {
                    expected[id] += amount;
                } else {
                    world.Destroy(&item);
                }
                break;
            }
            case 2: {
                game::InventoryItemBase* taken = manager.TakeItem(id, amount, pick(2) == 0);
                answer = taken != nullptr;
                if (taken) {
                    expected[id] -= taken->CurrentStackSize();
                    world.Destroy(taken);
                }
                break;
            }
            case 3: {
                const std::uint32_t removed = manager.RemoveItem(id, amount, pick(2) == 0);
                expected[id] -= removed;
                answer = removed > 0;
                break;
            }
            case 4: {
                const std::uint32_t removed = a.RemoveItem(id, amount);
                expected[id] -= removed;
                answer = removed > 0;
                break;
            }
            case 5: answer = a.SwapSlots(slotA, b, slotB); break;
            case 6: answer = a.MergeSlots(slotA, b, slotB); break;
            case 7: answer = a.UnstackSlot(slotA, b, slotB, 1 + pick(10)); break;
            case 8: answer = a.SwapOrMerge(slotA, b, slotB); break;
            case 9: {
                // Grow or shrink without force: only empty trailing slots go.
                const std::uint32_t size = a.CollectionSize();
                const std::uint32_t target = std::max<std::uint32_t>(2, size + pick(5) - 2);
                answer = a.Resize(target, false);
                judged = false;  // a refused shrink and a grow both answer by their own rule
                EXPECT_TRUE(answer || a.CollectionSize() == size);
                break;
            }
            default: {
                game::InventoryItemBase* taken = a.TakeItem(id, amount);
                answer = taken != nullptr;
                if (taken) {
                    const std::uint32_t units = taken->CurrentStackSize();
                    expected[id] -= units;
                    // Put it back through the manager, or drop it.
                    if (pick(2) == 0 && manager.AddItem(taken)) {
                        expected[id] += units;
                        judged = false;  // putting back may restore the very layout
                    } else {
                        world.Destroy(taken);
                    }
                }
                break;
            }
        }
        world.FlushDestroyed();
        if (judged) {
            ASSERT_EQ(answer, State() != before) << "an answer that does not match what happened";
        }
        auto held = Held();
        for (std::uint32_t each : ids) ASSERT_EQ(held[each], expected[each]) << "item " << each;
    }
}

}  // namespace
}  // namespace itemstest
