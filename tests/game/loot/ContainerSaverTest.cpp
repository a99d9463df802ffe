// The saved form of a loot box, its saver, and a location that comes back
// from its save: nothing is rolled again, nothing doubles.

#include <gtest/gtest.h>

#include "framework/events/EventManager.h"
#include "game/core/events/SaveEvents.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/locations/save/LocationSaveManager.h"
#include "game/loot/ContainerSerialization.h"
#include "game/loot/InventoryLootGenerator.h"
#include "game/loot/LootTable.h"
#include "game/loot/PrefsContainerSaver.h"
#include "tests/game/loot/LootFixture.h"

namespace loottest {
namespace {

using Counts = std::map<std::uint32_t, std::uint32_t>;
// Checks a box's saved text on its own and then through the saver component, which writes the box
// when BeforeSaveEvent is published and fills it again when a box of the same name starts. The
// name is turned into the storage key, so it links the old box to its rebuilt one. A saved state
// takes precedence over the loot table. The saver has to finish its load before it may write, and
// a failed load must not cost the stored text.
constexpr const char* kEmptyCell = R"({"itemID":-1,"amount":0,"durability":0,"stats":[],"collectionName":""})";

class ContainerSaverTest : public LootWorld {
protected:
    // A box with a saver (and, given a table, a generator), started.
    game::BoxTrigger& SavedBox(const std::string& name, game::LootTable* table = nullptr) {
        // These boxes are not entered in the fixture's list, so DestroyAllBoxes does not reach
        // them and a test that rebuilds one has to destroy the old one itself.
        auto& go = platform::GameObject::Create(name);
        go.SetActive(false);  // the scene sets the fields before the object wakes
        auto& box = go.AddComponent<game::BoxTrigger>();
        box.uniqueName = name;
        box.player = &player;
        if (table) go.AddComponent<game::InventoryLootGenerator>().mainTable = table;
        // The bus is attached while the object is still inactive, so the saver can hear save
        // events from its start on.
        go.AddComponent<game::PrefsContainerSaver>().Attach(&bus);
        go.SetActive(true);
        Step();
        return box;
    }
};

TEST_F(ContainerSaverTest, TheSavedTextIsTheSlotFormWithoutCurrencies) {
    // The name is lowercased and its spaces become underscores before it is appended to the
    // prefix.
    EXPECT_EQ(game::ContainerSaveKey("Car Trunk 2"), "Stashwright_Container_car_trunk_2");
    // Empty cells on both sides of the apples show that leading and trailing ones are written too,
    // with itemID -1.
    game::BoxTrigger& box = MakeBox({{0, 0}, {kApple, 5}, {0, 0}});
    const std::string text = game::ToJson(game::SerializeContainerModel(box));
    EXPECT_EQ(text, std::string(R"({"items":[)") + kEmptyCell +
                        R"(,{"itemID":1,"amount":5,"durability":0,"stats":[],"collectionName":""},)" + kEmptyCell +
                        "]}");
    auto saved = game::ParseContainerModel(text);
    ASSERT_TRUE(saved);
    game::BoxTrigger& other = MakeBox({{kWood, 1}});
    // The restore replaces the old content and the cell count: one cell of wood becomes three
    // cells without wood.
    game::RestoreInto(*saved, other);
    EXPECT_EQ(Ids(other.Items()), (std::vector<std::uint32_t>{0, kApple, 0})) << "cells keep their places";
    // The expected error is announced before the parse that logs it. Text that breaks off gives an
    // empty result.
    ExpectError("Couldn't deserialize");
    EXPECT_FALSE(game::ParseContainerModel("{\"items\":"));
}

TEST_F(ContainerSaverTest, ARestoredLocationGetsItsBoxesBackAndRollsNothing) {
    game::LootTable table;
    table.SetName("Crate_T1");
    table.Entries = {{kApple, 4, 2, 1.0f, 0, 0}, {kWood, 3, 1, 1.0f, 0, 0}, {kNails, 5, 5, 1.0f, 0, 0}};
    table.CellCounts = {{2, 1.0f}};
    // A fixed seed makes the roll repeatable. The table offers three ids and the roll yields two
    // of them, as asserted below.
    platform::Random::InitState(30);
    game::BoxTrigger& fresh = SavedBox("Crate 1", &table);
    const Counts rolled = Count(fresh.Items());
    ASSERT_EQ(rolled.size(), 2u);
    // The player takes one stack; the save point writes the rest.
    Open(fresh);
    ASSERT_TRUE(manager.AddItem(Window().Item(0u).item()));
    // Closing comes before counting and saving, so that both see the box without the stack just
    // taken.
    Close(fresh);
    const Counts left = Count(fresh.Items());
    bus.Publish(game::BeforeSaveEvent());
    ASSERT_TRUE(game::PrefsStore::HasKey("Stashwright_Container_crate_1"));

    // The location comes back: the scene is built anew over the saved state.
    DestroyAllBoxes();
    // Destroying the old box removes its items, so the live count taken below starts without them.
    platform::DestroyImmediate(fresh.GetGameObject());
    // The save manager is created and stepped before the box, so it is already running when the
    // rebuilt box starts.
    auto& saves = platform::GameObject::Create("Saves").AddComponent<game::LocationSaveManager>();
    saves.ForcedSavable = true;
    Step();
    const std::size_t liveBefore = world.LiveCount();
    game::BoxTrigger& restored = SavedBox("Crate 1", &table);
    EXPECT_EQ(Count(restored.Items()), left) << "the saved cells, not a new roll";
    // Of two rolled stacks one was taken, so one new object is expected. A roll that was made and
    // then overwritten would leave the contents right but could show up here as extra objects.
    EXPECT_EQ(world.LiveCount(), liveBefore + left.size()) << "no rolled objects besides";
}

TEST_F(ContainerSaverTest, AnEarlySavePointOrAnUnreadableTextKeepsTheSavedItems) {
    game::PrefsStore::SetString("Stashwright_Container_box_a", "not json");
    auto& go = platform::GameObject::Create("A");
    auto& box = go.AddComponent<game::BoxTrigger>();
    box.uniqueName = "Box A";
    auto& saver = go.AddComponent<game::PrefsContainerSaver>();
    // After the single step below the saver is still waiting, so the first save event arrives
    // before its load.
    saver.waitFrames = 3;
    saver.Attach(&bus);
    Step();
    bus.Publish(game::BeforeSaveEvent());
    EXPECT_EQ(game::PrefsStore::GetString("Stashwright_Container_box_a"), "not json") << "nothing written before the load";
    ExpectError("does not parse");
    ExpectError("Couldn't deserialize");
    // Four more steps pass the wait of three frames; the load then runs, fails and logs both
    // errors.
    Step(4);
    bus.Publish(game::BeforeSaveEvent());
    EXPECT_EQ(game::PrefsStore::GetString("Stashwright_Container_box_a"), "not json")
        << "an empty box does not overwrite a text it could not read";
}

} // namespace
} // namespace loottest
