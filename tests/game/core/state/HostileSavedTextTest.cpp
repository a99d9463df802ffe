// Texts a player's editor, a damaged disk or a hostile tester leaves under the
// stored keys of a real save. Whatever one key holds, the game starts, names the
// key in its log, keeps the text aside where the next save cannot destroy it,
// and goes on saving everything else.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/core/manager/GameManagerTimeController.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/core/prefs/PrefsStore.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/Log.h"
#include "tests/game/BootedGame.h"
#include "tests/LongRun.h"
#include "tests/game/SavedDataFolder.h"
#include "tests/platform/prefs/SqliteInspection.h"

namespace gametest {
namespace {

std::string Repeated(std::string_view piece, std::size_t times) {
    if (piece.size() == 1) return std::string(times, piece[0]);
    std::string text;
    text.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) text += piece;
    return text;
}

std::string Nested(std::size_t depth) {
    return Repeated("[", depth) + Repeated("]", depth);
}

// Sizes far beyond any real save: a megabyte already means a million
// separators or slots, more than a recursion per element survives on the
// stack and more than a quadratic pass finishes within the test's limit, and
// no code path depends on the size. The long run uses ten times as much.
const std::size_t kHugeText = hftest::LongRun() ? 10u << 20 : 1u << 20;
const std::size_t kHugeSlotCount = hftest::LongRun() ? 1'000'000 : 100'000;

enum class Where { PlatformStore, Snapshot };

// The text is made when its case runs: every run of this program registers the
// cases, and making megabytes of text for each would slow every test in it.
class TextMaker {
public:
    TextMaker(const char* text) : make_([text = std::string(text)] { return text; }) {}
    template <class Make>
    requires std::is_invocable_r_v<std::string, Make> TextMaker(Make make) : make_(std::move(make)) {}
    std::string operator()() const { return make_(); }

private:
    std::function<std::string()> make_;
};

struct HostileText {
    const char* name;
    Where where;
    std::string key;
    TextMaker text;
    // What is kept aside, when not the whole text (rows of a list set aside alone).
    std::optional<std::string> keptAside = std::nullopt;
    // Gold the text itself grants (a readable row of a list of grants).
    std::int32_t goldGranted = 0;
};

void PrintTo(const HostileText& hostile, std::ostream* out) {
    *out << hostile.name;
}

const char* const kCurrency = "Survival.CoreLogic.CurrencyData";
const char* const kGrants = "PendingRewardGrants";
const char* const kInventory = "Stashwright_Collection_inventory";
const char* const kFoundBlueprints = "FoundingBlueprints";
const char* const kCheckedBlueprints = "CheckedBlueprints";

std::vector<HostileText> HostileTexts() {
    return {
        {"CurrencyGarbage", Where::PlatformStore, kCurrency, "garbage"},
        {"CurrencyTruncated", Where::PlatformStore, kCurrency, "{\"Provisions\":1"},
        {"CurrencyMegabytes", Where::PlatformStore, kCurrency,
         [] { return "{\"Provisions\":\"" + Repeated("x", kHugeText) + "\"}"; }},
        {"CurrencyDeeplyNested", Where::PlatformStore, kCurrency,
         [] { return "{\"Provisions\":" + Nested(100000) + "}"; }},
        {"CurrencyHugeNumber", Where::PlatformStore, kCurrency, "1e300"},
        {"CurrencyHugeField", Where::PlatformStore, kCurrency, "{\"Provisions\":1e300}"},
        {"CurrencyWrongType", Where::PlatformStore, kCurrency, "{\"Provisions\":\"five\"}"},
        {"CurrencyArray", Where::PlatformStore, kCurrency, "[1,2,3]"},
        {"GrantsWrongShapes", Where::Snapshot, kGrants,
         "[{\"id\":3,\"amount\":5,\"source\":\"Quest\"},{\"id\":\"x\",\"amount\":1e40},5,null]",
         nlohmann::json::parse("[{\"id\":\"x\",\"amount\":1e40},5,null]").dump(), 5},
        {"GrantsGarbage", Where::Snapshot, kGrants, "garbage"},
        {"InventoryGarbage", Where::Snapshot, kInventory, "garbage"},
        {"InventoryHugeRunOfEmptySlots", Where::Snapshot, kInventory,
         [] { return "{\"items\":[" + Repeated("{},", kHugeSlotCount - 1) + "{}],\"currencies\":[]}"; }},
        {"InventoryAmountBeyondItsField", Where::Snapshot, kInventory,
         "{\"items\":[{\"itemID\":21,\"amount\":4294967296}],\"currencies\":[]}"},
        {"InventoryStackBeyondTheItemsStackSize", Where::Snapshot, kInventory,
         "{\"items\":[{\"itemID\":1,\"amount\":4294967295,\"durability\":0,\"stats\":[],\"collectionName\":\"\"}],"
         "\"currencies\":[]}"},
        {"InventoryWearOfIntMin", Where::Snapshot, kInventory,
         "{\"items\":[{\"itemID\":1,\"amount\":1,\"durability\":-2147483648,\"stats\":[],\"collectionName\":\"\"}],"
         "\"currencies\":[]}"},
        {"FoundBlueprintsMegabytesOfSeparators", Where::Snapshot, kFoundBlueprints,
         [] { return Repeated(";", kHugeText); }},
        {"CheckedBlueprintsMegabytesOfSeparators", Where::Snapshot, kCheckedBlueprints,
         [] { return Repeated(";", kHugeText); }},
        {"ItemStatisticsGarbage", Where::Snapshot, "statisticsState", "{\"CollectedItems\":{\"seven\":3}}"},
        {"CraftStatisticsGarbage", Where::PlatformStore, "Survival.Crafting.Statistics.WorkbenchStatisticsData",
         "{\"WorkbenchStatisticData\":{\"A\":{\"Counts\":{\"7\":\"many\"}}}}"},
    };
}

class HostileSavedText : public ::testing::TestWithParam<HostileText> {};

// The text under a side key, in the store the key lives in.
std::optional<std::string> Aside(Where where, const std::string& side) {
    if (where == Where::PlatformStore)
        return platform::PlayerPrefs::HasKey(side) ? std::optional(platform::PlayerPrefs::GetString(side)) : std::nullopt;
    return game::PrefsStore::HasKey(side) ? std::optional(game::PrefsStore::GetString(side)) : std::nullopt;
}

bool LogNames(const platform::MemoryLogSink& log, const std::string& key) {
    for (const auto& entry : log.Entries())
        if (entry.level >= platform::LogLevel::Warning && entry.message.find(key) != std::string::npos) return true;
    return false;
}

TEST_P(HostileSavedText, TheGameStartsNamesTheKeyKeepsTheTextAsideAndSavesTheRest) {
    const HostileText& hostile = GetParam();
    const std::string text = hostile.text();
    SavedDataFolder data;
    if (hostile.where == Where::PlatformStore)
        data.PutStored(hostile.key, text);
    else
        data.PutSnapshotString(hostile.key, text);
    std::int32_t goldAfterEdit = 0;
    {
        BootedGame run(data.Path());
        ASSERT_TRUE(run.StartUp(true));
        game::GameManager* manager = game::GameManager::Instance();
        ASSERT_NE(manager, nullptr);
        EXPECT_TRUE(LogNames(run.log, hostile.key)) << "the log names " << hostile.key;
        EXPECT_EQ(manager->Currency().Gold(), SavedDataFolder::kSeedGoldGrant + hostile.goldGranted)
            << "the rest of the save is loaded";
        manager->Currency().AddGold(7, "Test");
        goldAfterEdit = manager->Currency().Gold();
        run.Engine().Quit();  // a save point
    }
    BootedGame again(data.Path());
    ASSERT_TRUE(again.StartUp(true));
    ASSERT_NE(game::GameManager::Instance(), nullptr);
    EXPECT_EQ(game::GameManager::Instance()->Currency().Gold(), goldAfterEdit) << "the last run's changes were saved";
    const std::optional<std::string> aside = Aside(hostile.where, hostile.key + "_Unreadable");
    ASSERT_TRUE(aside.has_value()) << hostile.key << "_Unreadable is kept";
    EXPECT_TRUE(*aside == hostile.keptAside.value_or(text)) << "the text kept aside is the one stored";
    EXPECT_FALSE(Aside(hostile.where, hostile.key + "_Unreadable2").has_value()) << "one copy, however often it is met";
}

// Values the game cannot make load brought into range, so that what the player
// sees is what the next save writes.
TEST(HostileSavedValues, ImpossibleStacksWearAndTimeOfDayLoadInRange) {
    SavedDataFolder data;
    data.PutSnapshotString(kInventory,
                           "{\"items\":[{\"itemID\":1,\"amount\":4294967295,\"durability\":-2147483648}],"
                           "\"currencies\":[]}");
    data.PutSnapshotEntry("listFloat", {{"Key", "LocalTime"}, {"Value", "NaN"}});
    {
        BootedGame run(data.Path());
        ASSERT_TRUE(run.StartUp(true));
        const game::ItemCollectionBase* inventory = game::ItemCollectionBase::FindByName("Inventory");
        ASSERT_NE(inventory, nullptr);
        const game::InventoryItemBase* knife = inventory->Item(0u).item();
        ASSERT_NE(knife, nullptr);
        EXPECT_EQ(knife->CurrentStackSize(), 1u);
        EXPECT_EQ(knife->CurrentDurability, 0);
        EXPECT_TRUE(LogNames(run.log, "LocalTime"));
        ASSERT_NE(game::GameManager::Instance()->TimeController(), nullptr);
        EXPECT_TRUE(std::isfinite(game::GameManager::Instance()->TimeController()->CurrentTimeOfDay()));
        run.Engine().Quit();
    }
    BootedGame again(data.Path());
    ASSERT_TRUE(again.StartUp(true));
    EXPECT_TRUE(std::isfinite(game::PrefsStore::GetFloat("LocalTime")));
    EXPECT_FALSE(LogNames(again.log, "LocalTime"));
    EXPECT_FALSE(LogNames(again.log, kInventory)) << "the corrected values were saved";
}

// Each unreadable snapshot met is kept, not only the first: a second one does
// not replace the copy of the first.
TEST(HostileSnapshot, EachUnreadableSnapshotIsKeptAndTheGameSavesAfterIt) {
    SavedDataFolder data;
    for (const char* text : {"garbage", "{\"listSting\":[{\"Key\":\"Gold\",\"Value\":"}) {
        data.PutStored(SavedDataFolder::kSnapshotKey, text);
        BootedGame run(data.Path());
        ASSERT_TRUE(run.StartUp(true));
        EXPECT_TRUE(LogNames(run.log, SavedDataFolder::kSnapshotKey));
        game::GameManager::Instance()->Currency().AddGold(3, "Test");
        run.Engine().Quit();
    }
    EXPECT_EQ(data.Stored("DataPlayerPrefs_Unreadable"), "garbage");
    EXPECT_EQ(data.Stored("DataPlayerPrefs_Unreadable2"), "{\"listSting\":[{\"Key\":\"Gold\",\"Value\":");
    BootedGame again(data.Path());
    ASSERT_TRUE(again.StartUp(true));
    EXPECT_EQ(game::GameManager::Instance()->Currency().Gold(), 3) << "the run after the last bad snapshot was saved";
    ExpectNoErrors(again.log);
}

// Rows of a readable snapshot that cannot be entries (a key that is null,
// absent or not text, a value of the wrong kind) are kept aside; the rows
// around them load, and none becomes the key "".
TEST(HostileSnapshot, RowsThatCannotBeEntriesAreKeptAsideAndTheRestLoads) {
    SavedDataFolder data;
    data.PutSnapshotEntry("listSting", {{"Key", nullptr}, {"Value", "orphan"}});
    data.PutSnapshotEntry("listSting", {{"Value", "no key"}});
    data.PutSnapshotEntry("listInt", {{"Key", 12}, {"Value", 1}});
    data.PutSnapshotEntry("listInt", {{"Key", "Huge"}, {"Value", 1e40}});
    {
        BootedGame run(data.Path());
        ASSERT_TRUE(run.StartUp(true));
        EXPECT_TRUE(LogNames(run.log, SavedDataFolder::kSnapshotKey));
        EXPECT_FALSE(game::PrefsStore::HasKey(""));
        EXPECT_FALSE(game::PrefsStore::HasKey("Huge"));
        EXPECT_EQ(game::GameManager::Instance()->Currency().Gold(), SavedDataFolder::kSeedGoldGrant);
        run.Engine().Quit();
    }
    const auto aside = nlohmann::json::parse(data.Stored("DataPlayerPrefs_Unreadable").value_or("null"));
    EXPECT_EQ(aside, nlohmann::json::parse(R"({"listSting":[{"Key":null,"Value":"orphan"},{"Value":"no key"}],)"
                                           R"("listInt":[{"Key":12,"Value":1},{"Key":"Huge","Value":1e40}]})"));
    BootedGame again(data.Path());
    ASSERT_TRUE(again.StartUp(true));
    EXPECT_EQ(game::GameManager::Instance()->Currency().Gold(), SavedDataFolder::kSeedGoldGrant);
    ExpectNoErrors(again.log);
}

// A snapshot row the store cannot read at all (a BLOB) survives the quit that
// writes a new snapshot under its key.
TEST(HostileSnapshot, ABlobUnderTheSnapshotKeyIsKeptAsideOnDisk) {
    SavedDataFolder data;
    platform::testing::ExecuteSql(data.Database(), "UPDATE strings SET value = x'00ff' WHERE key = 'DataPlayerPrefs'");
    {
        BootedGame run(data.Path());
        ASSERT_TRUE(run.StartUp(true));
        EXPECT_TRUE(LogNames(run.log, SavedDataFolder::kSnapshotKey));
        game::GameManager::Instance()->Currency().AddGold(3, "Test");
        run.Engine().Quit();
    }
    platform::SqliteConnection db(data.Database());
    EXPECT_EQ(db.QueryInt("SELECT count(*) FROM unreadable WHERE key = 'DataPlayerPrefs' AND hex(value) = '00FF'"), 1);
    BootedGame again(data.Path());
    ASSERT_TRUE(again.StartUp(true));
    EXPECT_EQ(game::GameManager::Instance()->Currency().Gold(), 3);
    ExpectNoErrors(again.log);
}

INSTANTIATE_TEST_SUITE_P(StoredTexts, HostileSavedText, ::testing::ValuesIn(HostileTexts()),
                         [](const ::testing::TestParamInfo<HostileText>& param) { return param.param.name; });

}  // namespace
}  // namespace gametest
