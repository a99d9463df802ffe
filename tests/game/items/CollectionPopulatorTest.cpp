// The populator over the shipped items: rows cut into full stacks, added all
// or none (or set slot by slot), a box filled the same way, and a populated
// box whose saved text comes back holding only the saved items.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "framework/events/EventManager.h"
#include "game/core/events/SaveEvents.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/items/collections/CollectionPopulator.h"
#include "game/items/collections/ICollectionHolder.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/loot/BoxTrigger.h"
#include "game/loot/PrefsContainerSaver.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "tests/game/items/ShippedItemsFixture.h"

namespace itemstest {

// A scene component holding a collection of its own, for the populator to fill.
class HeldTestCollection : public platform::Behaviour, public game::ICollectionHolder {
    // The macro pairs with HF_TYPE after the class, which names the type and its base; both carry
    // the same class name.
    HF_TYPE_BODY(HeldTestCollection)
public:
    // Hands out a plain pointer while the component keeps ownership, so the pointer is null until
    // a test assigns the collection and dies with the component.
    game::ItemCollectionBase* HeldCollection() const override { return collection.get(); }
    std::unique_ptr<game::ItemCollectionBase> collection;
};
HF_TYPE(HeldTestCollection, "Tests.Items.HeldTestCollection", HF_BASES(platform::Behaviour))

namespace {

constexpr std::uint32_t kBerries = 13;  // stack 20

class CollectionPopulatorTest : public ShippedItemsFixture {
protected:
    // An object with a collection of `slots` and a populator of the rows, started.
    game::ItemCollectionBase& Populate(std::uint32_t slots, std::vector<game::ItemAmountRow> rows, bool setInSlots) {
        auto& go = platform::GameObject::Create("Shelf");
        // The object stays inactive while it is put together, so no component can start before the
        // collection and the rows are in place.
        go.SetActive(false);
        auto& held = go.AddComponent<HeldTestCollection>();
        held.collection = MakeCollection(slots, "Shelf");
        auto& populator = go.AddComponent<game::CollectionPopulator>();
        populator.items = std::move(rows);
        populator.setInSlots = setInSlots;
        go.SetActive(true);
        // The populator does its work within this one step: callers read the slots as soon as this
        // method returns.
        Step();
        return *held.collection;
    }
    // One number per slot, 0 for an empty one, so a comparison checks the positions as well as the
    // amounts.
    std::vector<std::uint32_t> Stacks(const game::ItemCollectionBase& collection) {
        std::vector<std::uint32_t> stacks;
        for (const auto& slot : collection.Items()) stacks.push_back(slot->item() ? slot->item()->CurrentStackSize() : 0);
        return stacks;
    }
};

// Berries stack to 20, so 45 become 20, 20 and 5. Three slots take them all, while two slots stay
// at {0, 0} rather than keeping the first two stacks. In the last case 12 beans are cut into 10
// and 2, the wood follows in slot 2, and slot 3 stays empty.
TEST_F(CollectionPopulatorTest, RowsBecomeFullStacksAddedAllOrNone) {
    struct Case {
        const char* name;
        std::uint32_t slots;
        std::vector<game::ItemAmountRow> rows;
        bool setInSlots;
        std::vector<std::uint32_t> stacks;
    };
    const std::vector<Case> cases = {
        {"45 at 20 fits three slots", 3, {{kBerries, 45}}, false, {20, 20, 5}},
        {"45 at 20 does not fit two slots: nothing is added", 2, {{kBerries, 45}}, false, {0, 0}},
        {"a row of 0 gives nothing", 2, {{kBerries, 0}, {kShippedBeans, 3}}, false, {3, 0}},
        {"set in slots puts object i in slot i", 4, {{kShippedBeans, 12}, {kShippedWood, 7}}, true, {10, 2, 7, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t liveBefore = world.LiveCount();
        game::ItemCollectionBase& shelf = Populate(c.slots, c.rows, c.setInSlots);
        EXPECT_EQ(Stacks(shelf), c.stacks);
        // Counts the stacks expected to be in place. The live count may grow by just that many, so
        // the shelf object is not part of it; for the row that does not fit, the growth must be 0.
        std::size_t held = 0;
        for (std::uint32_t s : c.stacks) held += s ? 1 : 0;
        EXPECT_EQ(world.LiveCount(), liveBefore + held) << "objects that found no place are destroyed";
    }
}

TEST_F(CollectionPopulatorTest, BadContentIsLoggedAndSkipped) {
    ExpectError(game::CollectionPopulator::kNoCollection);
    ExpectError("no item 999999");
    auto& bare = platform::GameObject::Create("Bare");
    bare.AddComponent<game::CollectionPopulator>().items = {{kShippedBeans, 2}};
    Step();
    // A populator without a collection must not report again on later frames. This step, and the
    // one inside Populate, would push the error count past 2 if it did.
    Step();
    // A bad row costs only itself: the beans of row 1 still arrive, and they take slot 0 because
    // the skipped row leaves no gap.
    game::ItemCollectionBase& shelf = Populate(2, {{999999, 4}, {kShippedBeans, 2}}, false);
    EXPECT_EQ(Stacks(shelf), (std::vector<std::uint32_t>{2, 0}));
    const auto errors = log.Errors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].message, game::CollectionPopulator::kNoCollection) << "logged once, at start";
    // The message names the object, the row counted from 0 and the field, which is enough to find
    // the entry in the content.
    EXPECT_NE(errors[1].message.find("items of Shelf, row 0, field ItemId: no item 999999"), std::string::npos)
        << errors[1].message;
}

TEST_F(CollectionPopulatorTest, APopulatedBoxComesBackHoldingOnlyItsSavedItems) {
    framework::EventManager bus;
    // Builds the same locker each time, with both a populator and a saver. The first call finds no
    // saved text, the second finds the one written in between, and that is the only difference
    // between them.
    auto makeLocker = [&] {
        auto& go = platform::GameObject::Create("Locker");
        go.SetActive(false);
        auto& box = go.AddComponent<game::BoxTrigger>();
        // The save key is made from this name in lower case, so it ends in supplylocker_1.
        box.uniqueName = "SupplyLocker_1";
        auto& populator = go.AddComponent<game::CollectionPopulator>();
        populator.items = {{kShippedWood, 60}, {kShippedBandage, 3}};
        go.AddComponent<game::PrefsContainerSaver>().Attach(&bus);
        go.SetActive(true);
        Step();
        return &box;
    };
    game::BoxTrigger* box = makeLocker();
    std::vector<std::uint32_t> stacks;
    for (const auto& cell : box->Items()) stacks.push_back(cell ? cell->CurrentStackSize() : 0);
    EXPECT_EQ(stacks, (std::vector<std::uint32_t>{50, 10, 3})) << "the first start is populated";
    // The player empties the first cell; the save point writes the rest.
    box->RemoveItem(0);
    // The saver writes during the publish itself, so the text can be read on the next line.
    bus.Publish(game::BeforeSaveEvent());
    const std::string text = game::PrefsStore::GetString("Stashwright_Container_supplylocker_1");
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.substr(text.size() - 2), "]}");
    std::ifstream golden(DataPath("items/SupplyLockerContainer.json"));
    // The extra parentheses around the first argument are needed: without them the line would
    // declare a function instead of a string.
    const std::string expected((std::istreambuf_iterator<char>(golden)), std::istreambuf_iterator<char>());
    // The golden file ends with a line break that the stored text does not have.
    EXPECT_EQ(text + "\n", expected) << "the saved text is the golden one";
    // The first locker must be gone before the second is made, so that the saved text alone
    // carries the contents over. The old pointer is dead from here until it is assigned again.
    platform::DestroyImmediate(box->GetGameObject());
    const std::size_t liveBefore = world.LiveCount();

    box = makeLocker();
    std::vector<std::pair<std::uint32_t, std::uint32_t>> cells;
    for (const auto& cell : box->Items()) cells.emplace_back(cell ? cell->ID() : 0, cell ? cell->CurrentStackSize() : 0);
    // The emptied cell comes back empty and the others keep their places. Had the populated rows
    // survived, cell 0 would hold 50 wood.
    EXPECT_EQ(cells, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{
                         {0, 0}, {kShippedWood, 10}, {kShippedBandage, 3}}));
    // Populating makes three objects and restoring makes two, so a growth of 5 would mean the
    // populated ones were left behind.
    EXPECT_EQ(world.LiveCount(), liveBefore + 2) << "the populated objects went when the saved ones came";
}

}  // namespace
}  // namespace itemstest
