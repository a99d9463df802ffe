/*
 * Checks how a collection becomes saved text and returns from it, from the JSON functions up to
 * the saver that ties them to a key in the prefs. Serializing builds a model from the slots and
 * currencies and writes it as JSON; loading parses that text into a model and restores it into a
 * collection. The saver listens for the save event on the bus, but writes there only once its
 * start-up load is settled, so that a stored text is not lost to a collection that has not been
 * filled yet. Text that cannot be read, or that had to be corrected, is kept under a second key.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/PrefsTables.h"
#include "game/core/events/SaveEvents.h"
#include "game/items/collections/CollectionSerialization.h"
#include "game/items/collections/IItemsSerializer.h"
#include "platform/runtime/FrameScheduler.h"
#include "game/items/collections/PrefsCollectionSaver.h"
#include "tests/game/items/ItemsFixture.h"
#include "tests/SourcePaths.h"

namespace itemstest {
namespace {

// Reads in binary mode so that line ends are not translated and the comparison really is byte for
// byte. A file that cannot be opened gives an empty string, which then fails the comparison in the
// test.
std::string Golden(const std::string& name) {
    std::ifstream in(std::string(HF_TEST_DATA_DIR) + "/items/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class CollectionSaverTest : public ItemsFixture {
protected:
    // Gives one entry per slot with 0 for an empty one, so the length of the result also shows how
    // many slots the collection has.
    std::vector<std::uint32_t> Stacks(const game::ItemCollectionBase& c) {
        std::vector<std::uint32_t> stacks;
        for (const auto& slot : c.Items()) stacks.push_back(slot->item() ? slot->item()->CurrentStackSize() : 0);
        return stacks;
    }

    // The binding refers to the tables, so they must be declared first: members are destroyed in
    // reverse order, and the binding has to end before the tables do.
    game::PrefsTables tables;
    game::PrefsStore::ScopedBinding binding{tables};
};

TEST_F(CollectionSaverTest, SavedTextsMatchTheGoldenFilesByteForByte) {
    auto bag = MakeCollection(3, "Bag");
    // Swapping in an empty set of currencies keeps currency entries out of the text; the second
    // golden file covers those.
    bag->ReplaceCurrencies(game::CurrencyDecoratorCollection());
    Put(*bag, 1, kWood, 5);
    EXPECT_EQ(game::ToJson(game::SerializeCollectionModel(*bag)), Golden("ThreeSlotCollection.json"));

    auto inventory = MakeCollection(2, "Inventory");
    game::InventoryItemBase& knife = Put(*inventory, 0, kKnife, 1);
    knife.CurrentDurability = 7;
    ASSERT_TRUE(inventory->AddCurrency(1, 12.5f));
    EXPECT_EQ(game::ToJson(game::SerializeCollectionModel(*inventory)), Golden("InventoryWithStatsAndGold.json"));
}

// Currency amounts are written with the float's own shortest digits, like every
// other stored float, and read back as the same float.
TEST_F(CollectionSaverTest, CurrencyAmountsAreWrittenAsTheShortestFloatText) {
    // The values cover the ways digits can go wrong: 0.1f widened to a double would print as
    // 0.10000000149011612, a whole amount must keep its ".0", and a tiny one uses an exponent.
    for (const auto& [amount, text] : std::vector<std::pair<float, std::string>>{
             {0.1f, "0.1"}, {12.5f, "12.5"}, {1234.567f, "1234.567"}, {3.0f, "3.0"}, {1e-7f, "1e-07"}}) {
        game::ItemCollectionSerializationModel saved;
        saved.currencies.push_back({1, amount});
        const std::string json = game::ToJson(saved);
        // The closing brace is part of the search so that the number has to end there; without it
        // "0.1" would also be found in a longer run of digits.
        EXPECT_NE(json.find("\"amount\":" + text + "}"), std::string::npos) << json;
        auto back = game::ParseCollectionModel(json);
        ASSERT_TRUE(back);
        // Exact equality is meant here: the shortest text must still read back as the identical
        // float, not one close to it.
        EXPECT_EQ(back->currencies.at(0).amount, amount) << json;
    }
}

TEST_F(CollectionSaverTest, KeysAreLowerCaseWithBlanksAsUnderscores) {
    EXPECT_EQ(game::CollectionSaveKey("My Big Bag"), "Stashwright_Collection_my_big_bag");
    EXPECT_EQ(game::CollectionSaveKey("Inventory"), "Stashwright_Collection_inventory");
}

TEST_F(CollectionSaverTest, ARestoreKeepsSlotPositionsStacksWearAndCurrencies) {
    auto original = MakeCollection(4, "Inventory");
    Put(*original, 1, kWood, 5);
    Put(*original, 3, kKnife, 1).CurrentDurability = 9;
    ASSERT_TRUE(original->AddCurrency(1, 12.5f));
    const std::string text = game::ToJson(game::SerializeCollectionModel(*original));
    // The original goes before the restore, so the text alone can bring the contents back.
    original.reset();

    // Deliberately larger than the saved collection: the restore also takes over the slot count,
    // so six slots become the four seen in the stacks below.
    auto restored = MakeCollection(6, "Inventory");
    Put(*restored, 0, kApple, 2);  // what the restore replaces
    auto saved = game::ParseCollectionModel(text);
    ASSERT_TRUE(saved);
    game::RestoreInto(*saved, *restored);
    EXPECT_EQ(Stacks(*restored), (std::vector<std::uint32_t>{0, 5, 0, 1}));
    EXPECT_EQ(restored->Item(3u).item()->CurrentDurability, 9);
    // The item's own index must follow the slot it was restored to, not the order in which items
    // were read.
    EXPECT_EQ(restored->Item(1u).item()->ItemIndex, 1u);
    EXPECT_FLOAT_EQ(restored->GetCurrencyCount(1), 12.5f);
    EXPECT_EQ(restored->GetItemCount(kApple), 0u);
    EXPECT_EQ(game::ToJson(game::SerializeCollectionModel(*restored)), text) << "a round trip changes nothing";
}

TEST_F(CollectionSaverTest, AReferenceCollectionFindsItsItemsInTheNamedCollections) {
    auto inventory = MakeCollection(2, "Inventory");
    game::InventoryItemBase& wood = Put(*inventory, 1, kWood, 3);
    auto bar = MakeCollection(3, "Skillbar");
    // This must be set before the restore, which then looks the item up in the collection named by
    // the entry instead of making a new one.
    bar->useReferences = true;
    game::ItemCollectionSerializationModel saved;
    // The first two entries keep their default values and stand for empty slots; only slot 2 names
    // an item.
    saved.items.resize(3);
    saved.items[2].itemID = kWood;
    saved.items[2].amount = 3;
    saved.items[2].collectionName = "Inventory";
    game::RestoreInto(saved, *bar);
    // Compares addresses, not ids: the bar has to point at the very object in the inventory, since
    // a copy would have a stack of its own.
    EXPECT_EQ(bar->Item(2u).item(), &wood);
    EXPECT_EQ(inventory->Item(1u).item(), &wood) << "the item stays where it lives";
}

TEST_F(CollectionSaverTest, TheSaverWritesAtSavePointsOnlyAfterItsFirstLoad) {
    auto bag = MakeCollection(2, "Bag");
    game::PrefsCollectionSaver saver(*bag, &bus);
    const std::string key = saver.saveName();
    game::PrefsStore::SetString(key, Golden("ThreeSlotCollection.json").replace(0, 0, ""));
    // Gives the bag contents that differ from the stored text, so a write made too early would
    // show.
    Put(*bag, 0, kApple, 1);
    bus.Publish<game::BeforeSaveEvent>();
    EXPECT_EQ(game::PrefsStore::GetString(key), Golden("ThreeSlotCollection.json")) << "not loaded yet: nothing written";

    ASSERT_TRUE(saver.Load());
    // The load replaces the apple and turns the two slots into the three of the saved text.
    EXPECT_EQ(Stacks(*bag), (std::vector<std::uint32_t>{0, 5, 0}));
    // The apples land in slot 0, the first free one, while the wood stays in slot 1; the text
    // written next must show both.
    bag->AddItem(&Make(kApple, 2));
    bus.Publish<game::BeforeSaveEvent>();
    auto saved = game::ParseCollectionModel(game::PrefsStore::GetString(key));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->items[0].itemID, static_cast<std::int32_t>(kApple));
    EXPECT_EQ(saved->items[1].amount, 5u);
}

TEST_F(CollectionSaverTest, NoSavedTextIsAFirstStart) {
    auto bag = MakeCollection(2, "Fresh");
    // With no bus the saver gets no save events, so the test calls Load and Save itself.
    game::PrefsCollectionSaver saver(*bag, nullptr);
    // A missing text counts as a successful load. It leaves a line in the log, and saving works
    // from then on.
    EXPECT_TRUE(saver.Load());
    bool warned = false;
    for (const auto& entry : log.Entries())
        warned = warned || entry.message == "No serialized data found with key Stashwright_Collection_fresh";
    EXPECT_TRUE(warned);
    EXPECT_TRUE(saver.Save());
    EXPECT_TRUE(game::PrefsStore::HasKey("Stashwright_Collection_fresh"));
}

TEST_F(CollectionSaverTest, AnUnreadableTextIsLoggedKeptAsideAndNotOverwrittenByAnEmptyCollection) {
    ExpectError("Couldn't deserialize type ItemCollectionSerializationModel - ");
    ExpectError("Stashwright_Collection_bag");
    auto bag = MakeCollection(2, "Bag");
    game::PrefsCollectionSaver saver(*bag, &bus);
    // The text breaks off inside the first entry, as a half-written one would.
    const std::string broken = "{\"items\":[{\"itemID\":2,\"amount\":5";
    game::PrefsStore::SetString(saver.saveName(), broken);
    // A failed load does two things: it copies the text to the key with "_Unreadable" added, and
    // it remembers the failure, so that the save event below does not store the still empty bag
    // over it.
    EXPECT_FALSE(saver.Load());
    EXPECT_TRUE(saver.LoadFailed());
    EXPECT_EQ(game::PrefsStore::GetString("Stashwright_Collection_bag_Unreadable"), broken);
    bus.Publish<game::BeforeSaveEvent>();
    EXPECT_EQ(game::PrefsStore::GetString(saver.saveName()), broken);
    // Once the player holds something again it is saved; the old text stays aside.
    Put(*bag, 0, kWood, 1);
    bus.Publish<game::BeforeSaveEvent>();
    EXPECT_NE(game::PrefsStore::GetString(saver.saveName()), broken);
    EXPECT_EQ(game::PrefsStore::GetString("Stashwright_Collection_bag_Unreadable"), broken);
}

// Saved texts no game could have written are refused before they take memory
// or wrap into other numbers; the message says which slot and field.
TEST_F(CollectionSaverTest, TextsBeyondWhatTheGameCanMakeAreRefused) {
    struct Case {
        const char* name;
        std::string text;
        std::string message;
    };
    std::string tooMany = "{\"items\":[";
    // The loop runs up to and including the limit, so it writes one entry too many: 1001 for a
    // limit of 1000.
    for (std::size_t i = 0; i <= game::kMaxCollectionSlots; ++i) tooMany += i ? ",{}" : "{}";
    tooMany += "]}";
    // The numbers sit just past the edge of their fields. 4294967296 is one more than an unsigned
    // 32-bit amount holds and would wrap to 0, -1 would wrap to 4294967295, and -2147483649 is one
    // below the smallest signed 32-bit wear.
    const std::vector<Case> cases = {
        {"more slots than a collection can have", tooMany, "it holds 1001 slots, more than the 1000"},
        {"an amount beyond 32 bits", R"({"items":[{"itemID":1,"amount":4294967296}]})", "slot 0: amount 4294967296"},
        {"a negative amount", R"({"items":[{},{"itemID":1,"amount":-1}]})", "slot 1: amount -1"},
        {"an amount with a fraction", R"({"items":[{"itemID":1,"amount":1.5}]})", "slot 0: amount 1.5"},
        {"a wear beyond 32 bits", R"({"items":[{"itemID":1,"amount":1,"durability":-2147483649}]})",
         "slot 0: durability -2147483649"},
        {"an id of text", R"({"items":[{"itemID":"x","amount":1}]})", "slot 0: itemID \"x\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so that the check at the end cannot be met by a message from an
        // earlier one.
        log.Clear();
        ExpectError(c.message);
        EXPECT_FALSE(game::ParseCollectionModel(c.text).has_value());
        EXPECT_TRUE(log.Contains(c.message, platform::LogLevel::Error));
    }
}

// Values in range of their fields but not of the item (a stack beyond its stack
// size, a wear outside 0 to its durability) load brought into range, with a
// line for each; the saver warns with the key and keeps the text aside.
TEST_F(CollectionSaverTest, ImpossibleStacksAndWearLoadInRangeAndTheTextIsKeptAside) {
    auto bag = MakeCollection(3, "Bag");
    game::PrefsCollectionSaver saver(*bag, &bus);
    // Item 3 is a knife (stack 1, durability 100), item 2 wood (stack 20).
    const std::string text = R"({"items":[{"itemID":3,"amount":4294967295,"durability":-2147483648},)"
                             R"({"itemID":2,"amount":7,"durability":0},{"itemID":3,"amount":1,"durability":1000000}]})";
    game::PrefsStore::SetString(saver.saveName(), text);
    // The load still succeeds, unlike one of a text that cannot be parsed: the values are
    // corrected and the items kept.
    ASSERT_TRUE(saver.Load());
    // The 4294967295 knives become a stack of 1, the knife's stack size, and the 7 wood are within
    // 20 and stay as they are.
    EXPECT_EQ(Stacks(*bag), (std::vector<std::uint32_t>{1, 7, 1}));
    EXPECT_EQ(bag->Item(0u).item()->CurrentDurability, 0);
    EXPECT_EQ(bag->Item(2u).item()->CurrentDurability, bag->Item(2u).item()->MaxDurability());
    EXPECT_TRUE(log.Contains("slot 0: a stack of 4294967295 of item 3, which stacks to 1", platform::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("slot 0: a wear of -2147483648 of item 3, outside 0 to 100", platform::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("slot 2: a wear of 1000000 of item 3", platform::LogLevel::Warning));
    // The wood entry is in range on both counts, so it must leave no line; a wear of 0 is allowed.
    EXPECT_FALSE(log.Contains("slot 1:"));
    EXPECT_EQ(game::PrefsStore::GetString("Stashwright_Collection_bag_Unreadable"), text);
}

// Frames counted by hand, for the savers' start-up wait.
struct StepClock : platform::RoutineClock {
    // Both times stand still, so only the frame count can bring a waiting routine forward.
    double ScaledTime() const override { return 0.0; }
    double RealTime() const override { return 0.0; }
    std::int64_t FrameCount() const override { return frame; }
    std::int64_t frame = 0;
};

// The start-up: a saver loads on start only when asked, and only once its
// frames have passed; one that does not load owns its collection's contents.
TEST_F(CollectionSaverTest, TheStartLoadsAfterItsFramesAndOnlyWhenAsked) {
    struct Case {
        bool loadOnStart;
        std::int32_t waitFrames;
        std::vector<std::uint32_t> afterStart, afterWait;
    };
    // With no wait the load happens inside Start itself, so the wood is there at once. With 3
    // frames the bag stays empty until the third has passed. The last two rows never load, whether
    // they wait or not.
    const std::vector<Case> cases{
        {true, 0, {0, 5, 0}, {0, 5, 0}},
        {true, 3, {0, 0, 0}, {0, 5, 0}},
        {false, 0, {0, 0, 0}, {0, 0, 0}},
        {false, 2, {0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.loadOnStart) + " after " + std::to_string(c.waitFrames) + " frames");
        // The order of declaration matters: the scheduler refers to the clock, and the saver to
        // the bag, so each is destroyed before what it uses.
        StepClock clock;
        platform::FrameScheduler scheduler(clock);
        auto bag = MakeCollection(3, "Bag");
        game::PrefsCollectionSaver saver(*bag, &bus);
        game::PrefsStore::SetString(saver.saveName(), Golden("ThreeSlotCollection.json"));
        saver.loadOnStart = c.loadOnStart;
        saver.waitFrames = c.waitFrames;
        saver.Start(&scheduler);
        EXPECT_EQ(Stacks(*bag), c.afterStart);
        bus.Publish<game::BeforeSaveEvent>();
        // The text survives in three of the four cases. The first saver writes back what it has
        // just loaded, and the two with frames to wait write nothing yet. The one with neither
        // load nor wait already owns its contents and stores its empty bag over the text.
        EXPECT_EQ(game::PrefsStore::GetString(saver.saveName()) == Golden("ThreeSlotCollection.json"),
                  c.loadOnStart || c.waitFrames > 0)
            << "a waiting saver writes nothing; one that never loads writes what it holds";
        // The stacks are checked before each frame is run, so a load that came one frame early
        // would fail here; the frame count has to move before the scheduler looks at it.
        for (std::int32_t frame = 0; frame < c.waitFrames; ++frame) {
            EXPECT_EQ(Stacks(*bag), c.afterStart) << "frame " << frame;
            ++clock.frame;
            scheduler.RunRoutinePhase();
        }
        EXPECT_EQ(Stacks(*bag), c.afterWait);
        // The wait ends for a saver that does not load as well; it has only been holding back its
        // writes.
        EXPECT_FALSE(saver.Waiting());
        game::PrefsStore::DeleteKey(saver.saveName());
    }
}

TEST_F(CollectionSaverTest, ASaverGoneWhileWaitingNeverLoads) {
    StepClock clock;
    platform::FrameScheduler scheduler(clock);
    auto bag = MakeCollection(3, "Bag");
    game::PrefsStore::SetString(game::CollectionSaveKey("Bag"), Golden("ThreeSlotCollection.json"));
    {
        // The inner block ends the saver's life while its wait is still running, with the bag and
        // the scheduler both still there.
        game::PrefsCollectionSaver saver(*bag, &bus);
        saver.waitFrames = 2;
        saver.Start(&scheduler);
        EXPECT_TRUE(saver.Waiting());
    }
    // Four frames are more than the two the saver asked for, so a routine left behind would have
    // had its chance to load.
    for (int frame = 0; frame < 4; ++frame) {
        ++clock.frame;
        scheduler.RunRoutinePhase();
    }
    EXPECT_EQ(Stacks(*bag), (std::vector<std::uint32_t>{0, 0, 0}));
    // The routine must be gone from the scheduler, not merely have done nothing.
    EXPECT_EQ(scheduler.ActiveCount(), 0u);
}

// The saver stores whatever form its serializer gives and reads it back through it.
TEST_F(CollectionSaverTest, TheSaverUsesItsSerializer) {
    // Wraps the JSON serializer and turns its text back to front. Reversing twice gives the
    // original, so a load succeeds only if the saver sends both directions through the serializer
    // it was given.
    struct Reversed : game::IItemsSerializer {
        game::JsonItemsSerializer json;
        std::string SerializeCollection(const game::ItemCollectionBase& c) override {
            std::string text = json.SerializeCollection(c);
            return {text.rbegin(), text.rend()};
        }
        std::optional<game::ItemCollectionSerializationModel> DeserializeCollection(const std::string& saved) override {
            return json.DeserializeCollection({saved.rbegin(), saved.rend()});
        }
    };
    auto bag = MakeCollection(3, "Bag");
    bag->ReplaceCurrencies(game::CurrencyDecoratorCollection());
    Put(*bag, 1, kWood, 5);
    game::PrefsCollectionSaver saver(*bag, &bus);
    saver.SetSerializer(std::make_unique<Reversed>());
    ASSERT_TRUE(saver.Load());  // nothing stored: a first start
    ASSERT_TRUE(saver.Save());
    const std::string stored = game::PrefsStore::GetString(saver.saveName());
    // Turning the stored text round again gives the golden file, which shows that the saver stored
    // the serializer's form unchanged.
    EXPECT_EQ(std::string(stored.rbegin(), stored.rend()), Golden("ThreeSlotCollection.json"));
    // It has the same name, and therefore the same key, so the second saver reads what the first
    // one stored.
    auto other = MakeCollection(3, "Bag");
    game::PrefsCollectionSaver reader(*other, &bus);
    reader.SetSerializer(std::make_unique<Reversed>());
    ASSERT_TRUE(reader.Load());
    EXPECT_EQ(Stacks(*other), (std::vector<std::uint32_t>{0, 5, 0}));
    // Puts the default serializer in place of the reversing one, so the text is plain JSON again.
    reader.CreateSerializer();
    EXPECT_EQ(reader.Serializer().SerializeCollection(*other), game::ToJson(game::SerializeCollectionModel(*other)));
}

}  // namespace
}  // namespace itemstest
