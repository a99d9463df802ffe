/*
 * Checks how saved data is turned into preference texts and back, through the JSON serializer, a
 * composite of serializers and the plain storages. A data type supplies the key, the serializer
 * writes or reads the text under it, and the tests look at the preferences directly to see what
 * was stored. Missing or unreadable text must still give a usable default object. The composite
 * asks its parts in order, so their order decides where a type ends up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "framework/state/CompositeSerializer.h"
#include "framework/state/DataStorage.h"
#include "framework/state/PreferencesJsonSerializer.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/framework/FrameworkTestRecords.h"
#include "tests/platform/engine/TestWorld.h"

// Replaces the full type name as the key for KeyedState. The specialization must be declared
// before anything uses the key for that type, as C++ does not allow it after an implicit
// instantiation.
template <>
inline constexpr std::string_view framework::kSerializationKey<frameworktest::KeyedState> = "keyed-state";

namespace frameworktest {
namespace {

namespace Prefs = platform::PlayerPrefs;

class SerializerTest : public platform::testing::TestWorld {
protected:
    framework::PreferencesJsonSerializer json;
};

// Nothing is written first, so the results are the types' own defaults: a wallet with 5 coins and
// an empty list. A missing text gives an object and not null.
TEST_F(SerializerTest, NothingStoredLoadsAnEmptyListOrADefaultObject) {
    auto wallet = json.Deserialize<WalletData>();
    ASSERT_NE(wallet, nullptr);
    EXPECT_EQ(wallet->coins, 5);
    auto backpack = json.Deserialize<Backpack>();
    ASSERT_NE(backpack, nullptr);
    EXPECT_TRUE(backpack->empty());
    auto empty = json.Deserialize<EmptyState>();
    EXPECT_NE(empty, nullptr);
}

TEST_F(SerializerTest, KeysAreFullNamesUnlessTheTypeDeclaresOne) {
    struct Case {
        const framework::SavedDataType& type;
        std::string key;
    };
    const WalletData wallet;
    const Backpack backpack{{1, 2}};
    const KeyedState keyed;
    const Case cases[] = {
        {framework::DataTypeOf<WalletData>(), "Tests.Framework.Saved.WalletData"},
        {framework::DataTypeOf<Backpack>(), "Tests.Framework.Saved.Backpack"},
        {framework::DataTypeOf<KeyedState>(), "keyed-state"},
    };
    // Runs parallel to cases: entry i must be an object of the type in cases[i]. The pointers are
    // untyped, so the compiler would not notice a mismatch.
    const void* data[] = {&wallet, &backpack, &keyed};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        json.Serialize(data[i], cases[i].type);
        EXPECT_TRUE(Prefs::HasKey(cases[i].key)) << cases[i].key;
    }
    EXPECT_EQ(Prefs::GetString("Tests.Framework.Saved.Backpack"), R"([{"id":1,"count":2}])");
}

TEST_F(SerializerTest, AnEmptyObjectIsStoredUnderItsBareNameAndLogged) {
    // The empty object is still written, but it is also logged at the Exception level with the
    // stored text as the message, so the test has to announce the error.
    ExpectError("{}");
    json.Serialize(EmptyState{});
    EXPECT_EQ(Prefs::GetString("EmptyState"), "{}");
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0].level, platform::LogLevel::Exception);
    EXPECT_EQ(log.Errors()[0].message, "{}");
}

TEST_F(SerializerTest, StoredTextKeepsDefaultsForMissingMembersAndIgnoresUnknownOnes) {
    // The text has no coins and one member the wallet does not know. The coins keep the default of
    // 5, the owner is read and the colour is dropped.
    Prefs::SetString("Tests.Framework.Saved.WalletData", R"({"owner":"Bo","colour":"red"})");
    auto wallet = json.Deserialize<WalletData>();
    EXPECT_EQ(wallet->coins, 5);
    EXPECT_EQ(wallet->owner, "Bo");

}

// A text that cannot be read loads the default and moves to a side key: the
// next save writes the default without destroying it, and each different text
// met keeps a copy of its own.
TEST_F(SerializerTest, AnUnreadableStoredTextLoadsTheDefaultAndIsKeptAside) {
    const std::string key = "Tests.Framework.Saved.WalletData";
    ExpectError("' cannot be read");
    // The list mixes broken JSON with JSON of the wrong shape or value type. Its order matters,
    // because the side keys checked below are numbered in the order the texts are met.
    for (const char* text : {R"({"coins":)", "garbage", R"({"coins":"many"})", "1e300", "[1,2]", "{ }", "null"}) {
        SCOPED_TRACE(text);
        // The key is filled again in each round, since the failed load takes the text away from
        // it.
        Prefs::SetString(key, text);
        std::shared_ptr<WalletData> wallet;
        ASSERT_NO_THROW(wallet = json.Deserialize<WalletData>());
        ASSERT_NE(wallet, nullptr);
        EXPECT_EQ(wallet->coins, 5);
        EXPECT_FALSE(Prefs::HasKey(key));
    }
    // The first copy has no number and the second ends in 2, so a text's place in the list is its
    // number: "[1,2]" is fifth and is kept under "_Unreadable5".
    EXPECT_EQ(Prefs::GetString(key + "_Unreadable"), R"({"coins":)");
    EXPECT_EQ(Prefs::GetString(key + "_Unreadable2"), "garbage");
    EXPECT_EQ(Prefs::GetString(key + "_Unreadable5"), "[1,2]");
    // No save writes an empty record: it is a damaged one, not a fresh start.
    EXPECT_EQ(Prefs::GetString(key + "_Unreadable6"), "{ }");
    EXPECT_EQ(Prefs::GetString(key + "_Unreadable7"), "null");
    // The same text met again (a start that ended before any save) is not copied twice.
    Prefs::SetString(key, "garbage");
    json.Deserialize<WalletData>();
    // Seven copies exist, so 8 would be the next number. Its absence shows that "garbage" was
    // matched with the copy already kept.
    EXPECT_FALSE(Prefs::HasKey(key + "_Unreadable8"));
    // The comma operator stores the text before the load in the same initializer runs. An object
    // where a list is expected counts as unreadable and gives an empty list.
    auto backpack = (Prefs::SetString("Tests.Framework.Saved.Backpack", "{\"not\":\"a list\"}"),
                     json.Deserialize<Backpack>());
    ASSERT_NE(backpack, nullptr);
    EXPECT_TRUE(backpack->empty());
}

TEST_F(SerializerTest, TypedProvidersAcceptSubtypesOnly) {
    class LootSource : public framework::TypedProvider<LootRow> {};
    const LootSource loot;
    EXPECT_TRUE(loot.CanProvide(platform::TypeOf<LootRow>()));
    EXPECT_TRUE(loot.CanProvide(platform::TypeOf<RareLootRow>()));
    EXPECT_FALSE(loot.CanProvide(platform::TypeOf<framework::IBalance>()));
    EXPECT_TRUE(json.CanProvide(platform::TypeOf<framework::IBalance>()));
}

// Keeps wallets in memory; provides nothing else.
class WalletMemory : public framework::TypedProvider<WalletData>, public framework::ISerializer {
public:
    // The data is untyped here, so the type passed in does the cloning. With nothing stored the
    // result is null, unlike the JSON serializer, which gives a default object.
    std::shared_ptr<void> Deserialize(const framework::SavedDataType& type) override {
        return stored ? type.Clone(stored.get()) : nullptr;
    }
    void Serialize(const void* data, const framework::SavedDataType& type) override { stored = type.Clone(data); }
    std::shared_ptr<void> stored;
};

TEST_F(SerializerTest, CompositeRoutesEachTypeToTheFirstThatProvidesIt) {
    auto memory = std::make_unique<WalletMemory>();
    // Taken before the pointer is moved into the composite. The move passes on ownership and
    // leaves the object where it is, so the reference holds as long as the composite lives.
    WalletMemory& wallets = *memory;
    std::vector<std::unique_ptr<framework::ISerializer>> parts;
    // The memory part must come first. The JSON serializer can store wallets too, so in the other
    // order the wallet would land in the preferences and the checks below would fail.
    parts.push_back(std::move(memory));
    parts.push_back(std::make_unique<framework::PreferencesJsonSerializer>());
    framework::CompositeSerializer composite(std::move(parts));

    composite.Serialize(WalletData{{}, 8, "Cy"});
    composite.Serialize(Backpack{{4, 4}});
    EXPECT_NE(wallets.stored, nullptr);
    EXPECT_FALSE(Prefs::HasKey("Tests.Framework.Saved.WalletData"));
    EXPECT_TRUE(Prefs::HasKey("Tests.Framework.Saved.Backpack"));
    EXPECT_EQ(composite.Deserialize<WalletData>()->owner, "Cy");
}

TEST_F(SerializerTest, CompositeWithoutAMatchRefusesTheType) {
    std::vector<std::unique_ptr<framework::ISerializer>> parts;
    // The single part provides wallets and nothing else, so a backpack finds no taker. The
    // composite then throws, which tells this apart from a type that merely has nothing stored.
    parts.push_back(std::make_unique<WalletMemory>());
    framework::CompositeSerializer composite(std::move(parts));
    EXPECT_FALSE(composite.CanProvide(platform::TypeOf<Backpack>()));
    EXPECT_THROW(composite.Deserialize<Backpack>(), platform::InvalidOperationError);
}

TEST_F(SerializerTest, StoragesReadTheirDefaultOnlyForAbsentKeys) {
    framework::PreferencesStorage storage;
    EXPECT_EQ(storage.Get("missing", "fallback"), "fallback");
    // An empty text counts as present, so the fallback is not used for it.
    storage.Set("present", "");
    EXPECT_EQ(storage.Get("present", "fallback"), "");

    const framework::SettingsFileStorage settings;
    EXPECT_EQ(settings.DirectoryPath(), "Resources");
    EXPECT_EQ(settings.Folder(), "Settings");
    EXPECT_EQ(settings.Extension(), ".json");
    EXPECT_EQ(framework::SettingsFileStorage(".txt").Extension(), ".txt");
    EXPECT_EQ(settings.GetName(platform::TypeOf<WalletData>()), "Tests.Framework.Saved.WalletData");
}

} // namespace
} // namespace frameworktest
