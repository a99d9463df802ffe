// The home storage: counts, takes and removes over the bag and the storage
// boxes at home and plainly away from home; the order boxes are drawn from;
// box ids; a take that never makes items; boxes of a freshly loaded home
// scene; and conservation over random takes and removes across 20 boxes.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <vector>

#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "tests/game/items/ItemsFixture.h"
#include "tests/platform/engine/TestWorld.h"
#include "game/items/storage/HomeStorageInventory.h"

namespace inventoryuitest {

using game::inventory::HomeStorageInventory;

// A storage box over a small collection: it registers while enabled and asks
// for a refresh after every change.
class TestStorageBox : public platform::Behaviour, public game::inventory::IHomeStorageBox {
    HF_TYPE_BODY(TestStorageBox)
public:
    TestStorageBox() : slots(itemstest::ItemCatalogueParts::MakeCollection(6, "Box")) {}

    void OnEnable() override { HomeStorageInventory::Instance()->RegisterBox(this); }
    void OnDisable() override {
        // Leaving goes through Existing and a null check, so a box disabled when there is no
        // storage does nothing.
        if (HomeStorageInventory* storage = HomeStorageInventory::Existing()) storage->UnregisterBox(this);
    }
    void Changed() {
        if (HomeStorageInventory* storage = HomeStorageInventory::Existing()) storage->RefreshBox(this);
    }

    // Adds to the entry and does not overwrite it, so several slots with the same item sum up:
    // stacks of 50 and 20 give 70.
    void CountItems(game::inventory::StorageCounts& counts) const override {
        for (std::uint32_t i = 0; i < slots->CollectionSize(); ++i)
            if (const game::InventoryItemBase* item = slots->Item(i).item()) {
                auto& entry = counts[item->ID()];
                entry.ItemId = item->ID();
                entry.Count += item->CurrentStackSize();
                entry.Name = item->ItemName();
            }
    }
    game::InventoryItemBase* TakeItem(std::uint32_t itemId, std::uint32_t amount) override {
        // An amount of 0 yields null without asking the slots. Null is also a possible answer
        // otherwise, so callers must check.
        game::InventoryItemBase* item = amount == 0 ? nullptr : slots->TakeItem(itemId, amount);
        Changed();
        return item;
    }
    std::uint32_t RemoveItem(std::uint32_t itemId, std::uint32_t amount) override {
        const std::uint32_t removed = slots->RemoveItem(itemId, amount);
        Changed();
        // Returns what could not be removed, whereas the slot collection returns what was. Asking
        // for 10 from a box holding 1 gives 9.
        return amount - removed;
    }

    std::unique_ptr<game::ItemCollectionBase> slots;
};
HF_TYPE(TestStorageBox, "Tests.Inventory.TestStorageBox", HF_BASES(platform::Behaviour))

namespace {

constexpr std::uint32_t kNails = itemstest::kApple;  // stacks of 50

class HomeStorageTest : public platform::testing::TestWorld {
protected:
    HomeStorageTest() {
        parts.world.Bind();
        parts.world.eventBus = &parts.bus;
        // The item rows are injected before the controller is initialised. Only nails and wood
        // exist in this catalogue, both in stacks of 50.
        parts.model.InjectBalance(std::vector<game::ItemConfig>{itemstest::Row(kNails, "nails", 50),
                                                                itemstest::Row(itemstest::kWood, "wood", 50)});
        parts.controller.Initialize();
        bag = itemstest::ItemCatalogueParts::MakeCollection(10, "Inventory");
        manager.Bind();
        manager.AddLootCollection(*bag);
        // The builders make nothing, so the boxes in a scene are the ones a test adds, unless it
        // registers a builder of its own.
        platform::SceneManager::RegisterBuilder("HomeLocation", -1, [](platform::Scene&) {});
        platform::SceneManager::RegisterBuilder("Forest", -1, [](platform::Scene&) {});
    }
    // The boxes go before the item catalogue that owns the items in their
    // slots, not with the scene when the engine goes after it.
    ~HomeStorageTest() override {
        // DestroyImmediate takes effect here, in the destructor body, while the catalogue member
        // is still alive. A plain Destroy would wait for a frame that no longer comes.
        for (TestStorageBox* box : platform::FindObjectsOfType<TestStorageBox>(true))
            platform::DestroyImmediate(box->GetGameObject());
        manager.Unbind();
    }

    void Load(const char* scene) {
        platform::SceneManager::LoadScene(scene);
        // The load is not complete when LoadScene returns; the frames stepped here let it finish,
        // so a test can ask about the active scene straight away.
        Step(3);
    }

    TestStorageBox& AddBox(std::uint32_t nails) {
        platform::GameObject& object = platform::GameObject::Create("Box");
        auto& box = object.AddComponent<TestStorageBox>();
        if (nails > 0) parts.Put(*box.slots, 0, kNails, nails);
        // The box registered itself when the component was added, at which point it was empty. The
        // nails were then put straight into its slots, so without this refresh the storage would
        // go on counting none.
        box.Changed();
        return box;
    }

    HomeStorageInventory& Home() { return *HomeStorageInventory::Instance(); }
    // Sums the slots directly and not through the storage, which makes it an independent figure to
    // check the storage's counts against.
    std::uint32_t BoxUnits(const std::vector<TestStorageBox*>& boxes, std::uint32_t id) const {
        std::uint32_t sum = 0;
        for (const TestStorageBox* box : boxes) sum += box->slots->GetItemCount(id);
        return sum;
    }

    // Declared before the manager and the bag, so it is destroyed after them: the catalogue owns
    // the items that the bag's slots point at.
    itemstest::ItemCatalogueParts parts;
    game::InventoryManager manager;
    std::unique_ptr<game::ItemCollectionBase> bag;
};

TEST_F(HomeStorageTest, AtHomeTheBoxesMakeUpWhatTheBagLacks) {
    Load("HomeLocation");
    ASSERT_TRUE(Home().IsHomeLocationActive());
    parts.Put(*bag, 0, kNails, 3);
    TestStorageBox& box = AddBox(5);
    // The item count covers bag and boxes, 3 + 5 = 8, while the storage count leaves the bag out.
    EXPECT_EQ(Home().GetItemCount(kNails), 8u);
    EXPECT_EQ(Home().GetStorageCount(kNails), 5u);
    EXPECT_TRUE(Home().HasItems(kNails, 8, false));
    EXPECT_FALSE(Home().HasItems(kNails, 9, false));
    // The bag is drained first: its 3 nails go, the box adds the other 3 and keeps 2. The result
    // is one stack of 6, not one per source.
    game::InventoryItemBase* taken = Home().TakeItem(kNails, 6, false);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->CurrentStackSize(), 6u);
    EXPECT_EQ(bag->GetItemCount(kNails), 0u);
    EXPECT_EQ(box.slots->GetItemCount(kNails), 2u);
    EXPECT_EQ(Home().GetItemCount(kNails), 2u);
}

TEST_F(HomeStorageTest, AwayFromHomeEveryOperationIsTheBagsOwn) {
    Load("Forest");
    parts.Put(*bag, 0, kNails, 3);
    TestStorageBox& box = AddBox(5);
    EXPECT_FALSE(Home().IsHomeLocationActive());
    EXPECT_EQ(Home().GetItemCount(kNails), 3u);
    EXPECT_EQ(Home().GetStorageCount(kNails), 0u);
    EXPECT_FALSE(Home().HasItems(kNails, 4, false));
    // Asking for more than the bag holds still gives the 3 it has, not null.
    game::InventoryItemBase* taken = Home().TakeItem(kNails, 6, false);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->CurrentStackSize(), 3u);
    // The return value is the amount missed, so an empty bag gives back the full 2.
    EXPECT_EQ(Home().RemoveItem(kNails, 2, false), 2u) << "the bag is empty now";
    EXPECT_EQ(box.slots->GetItemCount(kNails), 5u) << "boxes are not touched away from home";
}

// A take never makes items: short boxes give what they hold, a removal says what it missed.
TEST_F(HomeStorageTest, ShortfallsAreReportedNotMadeUp) {
    Load("HomeLocation");
    parts.Put(*bag, 0, kNails, 3);
    TestStorageBox& box = AddBox(2);
    game::InventoryItemBase* taken = Home().TakeItem(kNails, 6, false);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->CurrentStackSize(), 5u);
    EXPECT_EQ(box.slots->GetItemCount(kNails), 0u);
    parts.Put(*bag, 0, kNails, 4);
    parts.Put(*box.slots, 0, kNails, 1);
    box.Changed();
    // The bag's 4 and the box's 1 are all removed, and 5 of the 10 asked for are reported as
    // missed.
    EXPECT_EQ(Home().RemoveItem(kNails, 10, false), 5u);
    EXPECT_EQ(Home().GetItemCount(kNails), 0u);
    // More than a stack holds comes as one full stack.
    parts.Put(*bag, 0, kNails, 30);
    parts.Put(*box.slots, 0, kNails, 40);
    box.Changed();
    // Bag and box hold exactly the 70 asked for, but the stack limit of 50 caps the result and the
    // other 20 stay where they were.
    taken = Home().TakeItem(kNails, 70, false);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->CurrentStackSize(), 50u);
    EXPECT_EQ(Home().GetItemCount(kNails), 20u);
}

TEST_F(HomeStorageTest, BoxesAreDrawnFromInAscendingOrderOfWhatTheyHold) {
    Load("HomeLocation");
    TestStorageBox& four = AddBox(4);
    TestStorageBox& one = AddBox(1);
    TestStorageBox& three = AddBox(3);
    // The boxes were added holding 4, 1 and 3, so this order cannot come from the order of
    // registration.
    EXPECT_EQ(Home().BoxesHolding(kNails),
              (std::vector<game::inventory::IHomeStorageBox*>{&one, &three, &four}));
    // The smallest holding is used up first: 1 comes from the first box and 2 from the next, which
    // keeps 1. The box with 4 is not reached.
    game::InventoryItemBase* taken = Home().TakeItem(kNails, 3, false);  // the bag holds none
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->CurrentStackSize(), 3u);
    EXPECT_EQ(one.slots->GetItemCount(kNails), 0u);
    EXPECT_EQ(three.slots->GetItemCount(kNails), 1u);
    EXPECT_EQ(four.slots->GetItemCount(kNails), 4u);
    EXPECT_EQ(Home().BoxesHolding(kNails), (std::vector<game::inventory::IHomeStorageBox*>{&three, &four}))
        << "an emptied box leaves the list on its refresh";
}

TEST_F(HomeStorageTest, BoxIdsStartAtOneAndGoBackToZeroWhenABoxLeaves) {
    Load("HomeLocation");
    std::vector<TestStorageBox*> boxes;
    for (int i = 0; i < 3; ++i) boxes.push_back(&AddBox(1));
    for (std::size_t i = 0; i < boxes.size(); ++i) EXPECT_EQ(boxes[i]->Id, static_cast<std::int64_t>(i + 1));
    // Deactivating the object runs OnDisable, which unregisters the box: its id is reset and its
    // one nail leaves the count.
    boxes[1]->GetGameObject().SetActive(false);
    EXPECT_EQ(boxes[1]->Id, 0);
    EXPECT_EQ(Home().GetStorageCount(kNails), 2u);
    boxes[1]->GetGameObject().SetActive(true);
    // Coming back gives the next new number and not the old 2, so an id is not handed out again
    // within this sequence.
    EXPECT_EQ(boxes[1]->Id, 4);
    platform::Destroy(boxes[2]->GetGameObject());
    // Destroy takes effect during the next frame, so the counts are read after a step. Two boxes
    // with one nail each remain.
    Step();
    EXPECT_EQ(Home().BoxCount(), 2u);
    EXPECT_EQ(Home().GetStorageCount(kNails), 2u);
}

// The engine enables a new scene's objects before it reports the load: the
// boxes of a freshly loaded home are counted, the old scene's are gone.
TEST_F(HomeStorageTest, TheBoxesOfAFreshlyLoadedHomeAreCounted) {
    Load("Forest");
    AddBox(9);
    // A box registers in any scene; being away from home changes what is counted, not which boxes
    // are known.
    EXPECT_EQ(Home().BoxCount(), 1u);
    // Replaces the empty builder of the fixture, so these boxes are created and enabled as part of
    // the load itself.
    platform::SceneManager::RegisterBuilder("HomeLocation", -1, [](platform::Scene&) {
        for (int i = 0; i < 2; ++i) platform::GameObject::Create("HomeBox").AddComponent<TestStorageBox>();
    });
    platform::SceneManager::LoadScene("HomeLocation");
    Step(3);
    ASSERT_TRUE(Home().IsHomeLocationActive());
    EXPECT_EQ(Home().BoxCount(), 2u);
    std::vector<TestStorageBox*> boxes;
    // The builder keeps no pointers to its boxes, so they are looked up among the root objects of
    // the loaded scene.
    for (platform::GameObject* object : platform::SceneManager::GetActiveScene().GetRootGameObjects())
        if (auto* box = object->GetComponent<TestStorageBox>()) boxes.push_back(box);
    ASSERT_EQ(boxes.size(), 2u);
    parts.Put(*boxes[0]->slots, 0, kNails, 4);
    boxes[0]->Changed();
    // Exactly 4: the 9 nails of the box in the old scene must not be included.
    EXPECT_EQ(Home().GetItemCount(kNails), 4u);
    EXPECT_NE(boxes[0]->Id, 0);
}

// Seeded random takes and removes across the bag and 20 boxes keep each id's
// total, the taken objects included.
TEST_F(HomeStorageTest, RandomTakesAndRemovesKeepEveryUnit) {
    Load("HomeLocation");
    // The fixed seed repeats the same run each time. The generator's output is set by the C++
    // standard, and the remainders used below avoid the library distributions, whose results may
    // differ between implementations.
    std::mt19937 random(35);
    std::vector<TestStorageBox*> boxes;
    std::map<std::uint32_t, std::uint32_t> total;
    const std::uint32_t ids[] = {kNails, itemstest::kWood};
    for (int i = 0; i < 20; ++i) {
        TestStorageBox& box = AddBox(0);
        // Slots 0 to 2 are filled at the start and slots 3 to 5 are left free for the refills
        // later on.
        for (std::uint32_t slot = 0; slot < 3; ++slot) {
            const std::uint32_t id = ids[random() % 2];
            // Gives 1 to 50, so a stack is neither empty nor over its limit.
            const std::uint32_t count = 1 + random() % 50;
            parts.Put(*box.slots, slot, id, count);
            total[id] += count;
        }
        box.Changed();
        boxes.push_back(&box);
    }
    // The ids alternate over four slots, which puts 40 of each into the bag.
    for (std::uint32_t slot = 0; slot < 4; ++slot) {
        parts.Put(*bag, slot, ids[slot % 2], 20);
        total[ids[slot % 2]] += 20;
    }
    std::map<std::uint32_t, std::uint32_t> takenAway;
    std::map<std::uint32_t, std::uint32_t> removed;
    for (int step = 0; step < 300; ++step) {
        const std::uint32_t id = ids[random() % 2];
        // Gives 0 to 69, so the run includes requests for nothing and requests above a full stack.
        const std::uint32_t amount = random() % 70;
        const std::uint32_t before = Home().GetItemCount(id);
        if (random() % 2 == 0) {
            game::InventoryItemBase* taken = Home().TakeItem(id, amount, false);
            // A take may return null, which counts as 0 units taken.
            const std::uint32_t got = taken ? taken->CurrentStackSize() : 0;
            EXPECT_LE(got, 50u);
            EXPECT_EQ(Home().GetItemCount(id), before - got) << "step " << step;
            takenAway[id] += got;
        } else {
            const std::uint32_t missed = Home().RemoveItem(id, amount, false);
            // What was really removed is the amount asked less the amount missed, so asking 60 and
            // missing 15 must lower the count by 45.
            EXPECT_EQ(Home().GetItemCount(id), before - (amount - missed)) << "step " << step;
            removed[id] += amount - missed;
        }
        if (step % 25 == 0) {
            // Refill some boxes.
            TestStorageBox& box = *boxes[random() % boxes.size()];
            for (std::uint32_t slot = 3; slot < 6; ++slot)
                if (!box.slots->Item(slot).item()) {
                    const std::uint32_t count = 1 + random() % 50;
                    parts.Put(*box.slots, slot, id, count);
                    total[id] += count;
                }
            box.Changed();
        }
        for (const std::uint32_t each : ids) {
            const std::uint32_t held = bag->GetItemCount(each) + BoxUnits(boxes, each);
            // Units still in slots, units taken out as objects and units removed must add up to
            // all that was put in. The assertion ends the test at the first step that breaks this,
            // since later steps would fail as well.
            ASSERT_EQ(held + takenAway[each] + removed[each], total[each]) << "item " << each << " step " << step;
            // The storage's own count must agree with the slots after each step, which catches a
            // box whose change was not refreshed.
            ASSERT_EQ(Home().GetItemCount(each), held);
        }
    }
    // Guards against a run in which no take yielded anything, where the checks above would hold
    // without testing much.
    EXPECT_GT(takenAway[kNails] + takenAway[itemstest::kWood], 0u);
}

}  // namespace
}  // namespace inventoryuitest
