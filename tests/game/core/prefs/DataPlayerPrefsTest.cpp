/*
 * Checks that the saved int, float and string tables survive being turned into a snapshot and
 * written back. Values go in through PrefsStore, CreateCurrentState gathers them, and the snapshot
 * travels as JSON or as XML text, packed or plain. RewritePlayerPerfs goes the other way and
 * replaces what the tables held. PrefsStore and the fixture's tables member reach the same data,
 * so a test can fill through one and compare through the other. Text that cannot be read as a
 * snapshot gives an empty result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/core/prefs/DataPlayerPrefs.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/PrefsTables.h"
#include "platform/codec/Base64.h"
#include "platform/codec/Json.h"
#include "platform/codec/Zlib.h"
#include "tests/game/GameWorld.h"

namespace gametest {
namespace {

using game::DataPlayerPrefs;
using game::PrefsStore;

class DataPlayerPrefsTest : public PrefsWorld {};

// Each row fills the tables, takes a snapshot, sends it through its stored JSON
// text, clears the tables and rewrites them from what was read back.
struct RoundTripCase {
    const char* name;
    // A plain function pointer, so the lambdas below capture nothing and work through the static
    // PrefsStore calls.
    void (*fill)();
};

const RoundTripCase kRoundTrips[] = {
    {"empty tables", [] {}},
    {"one of each", [] {
         PrefsStore::SetInt("Gold", 250);
         PrefsStore::SetFloat("HP", 72.5f);
         PrefsStore::SetString("LocName", "Home");
     }},
    {"one key in all three tables", [] {
         // The tables are separate, so one key may hold an int, a float and a string at once. The
         // empty string must come back as an entry, not as a missing key.
         PrefsStore::SetInt("k", -1);
         PrefsStore::SetFloat("k", 0.1f);
         PrefsStore::SetString("k", "");
     }},
    {"edge numbers", [] {
         PrefsStore::SetInt("min", std::numeric_limits<std::int32_t>::min());
         PrefsStore::SetInt("max", std::numeric_limits<std::int32_t>::max());
         // The smallest positive float and 0.1f above need enough digits in the text to read back
         // to the same bits, and negative zero must keep its sign.
         PrefsStore::SetFloat("tiny", std::numeric_limits<float>::denorm_min());
         PrefsStore::SetFloat("negzero", -0.0f);
         PrefsStore::SetFloat("big", 3.4e38f);
     }},
    {"texts that need escaping", [] {
         // A JSON text inside a JSON string has its quotes and backslashes escaped a second time.
         // The next entry adds multi-byte UTF-8, a newline and a tab.
         PrefsStore::SetString("quest_manager_state", R"({"a":"b\"c","d":[1,2]})");
         PrefsStore::SetString("name", "Zo\xC3\xAB \xE2\x98\x83\n\t\\");
     }},
};

TEST_F(DataPlayerPrefsTest, SnapshotRoundTripKeepsEveryEntry) {
    for (const RoundTripCase& row : kRoundTrips) {
        SCOPED_TRACE(row.name);
        PrefsStore::Clear();
        row.fill();
        // A copy, because the tables themselves are cleared before the snapshot is read back.
        const game::PrefsTables before = tables;
        const std::string text = platform::Json::Write(DataPlayerPrefs::CreateCurrentState());

        PrefsStore::Clear();
        DataPlayerPrefs read;
        platform::Json::ReadInto(text, read);
        ASSERT_TRUE(read.RewritePlayerPerfs());
        EXPECT_EQ(tables.Ints(), before.Ints());
        EXPECT_EQ(tables.Strings(), before.Strings());
        ASSERT_EQ(tables.Floats().size(), before.Floats().size());
        for (const auto& [key, value] : before.Floats()) {
            ASSERT_TRUE(tables.HasFloat(key));
            // Negative and positive zero compare equal, so the sign is checked separately. This is
            // why the floats are walked one by one and not compared as a whole table.
            EXPECT_EQ(std::signbit(tables.GetFloat(key)), std::signbit(value)) << key;
            EXPECT_EQ(tables.GetFloat(key), value) << key;
        }
    }
}

TEST_F(DataPlayerPrefsTest, StoredFormIsTheSnapshotRecord) {
    PrefsStore::SetInt("Gold", 3);
    PrefsStore::SetFloat("HP", 1.5f);
    PrefsStore::SetString("LocName", "Home");
    // Pins the names, their spelling and their order in the stored text. Renaming listSting would
    // leave snapshots saved earlier without a matching list.
    EXPECT_EQ(platform::Json::Write(DataPlayerPrefs::CreateCurrentState()),
              R"({"buildingData":null,"listSting":[{"Key":"LocName","Value":"Home"}],)"
              R"("listFloat":[{"Key":"HP","Value":1.5}],"listInt":[{"Key":"Gold","Value":3}]})");
}

TEST_F(DataPlayerPrefsTest, RewriteReplacesTheTablesAndLaterEntriesWin) {
    PrefsStore::SetInt("stale", 1);
    DataPlayerPrefs snapshot;
    // Entries are written in list order, so the second "Gold" overwrites the first and 2 remains.
    snapshot.listInt = {{"Gold", 1}, {"Gold", 2}};
    snapshot.listSting = {{"Name", std::nullopt}};
    ASSERT_TRUE(snapshot.RewritePlayerPerfs());
    EXPECT_FALSE(PrefsStore::HasKey("stale"));
    EXPECT_EQ(PrefsStore::GetInt("Gold"), 2);
    // A null text in an old snapshot reads as the empty text.
    EXPECT_TRUE(PrefsStore::HasKey("Name"));
    // Asking with a different default shows that an empty text was really stored; a missing key
    // would have given "default".
    EXPECT_EQ(PrefsStore::GetString("Name", "default"), "");
}

TEST_F(DataPlayerPrefsTest, OldBuildingDataBecomesTheCompressedLayout) {
    const std::string layout = "<Buildings><Item name=\"wall\"/></Buildings>";
    DataPlayerPrefs snapshot;
    snapshot.buildingData = layout;
    ASSERT_TRUE(snapshot.RewritePlayerPerfs());
    const std::string stored = PrefsStore::GetString(DataPlayerPrefs::BuildingCollection);
    EXPECT_NE(stored, layout);
    EXPECT_EQ(game::DecompressText(stored), layout);

    // A string entry of the same key replaces it.
    snapshot.listSting = {{std::string(DataPlayerPrefs::BuildingCollection), "newer"}};
    // The snapshot still carries the old layout, so this also fixes the order: building data is
    // written first and the string list after it.
    ASSERT_TRUE(snapshot.RewritePlayerPerfs());
    EXPECT_EQ(PrefsStore::GetString(DataPlayerPrefs::BuildingCollection), "newer");

    snapshot = {};
    // A layout of white space counts as none. The rewrite also drops the "newer" entry left by the
    // step before, so the key is gone.
    snapshot.buildingData = "  \n";
    ASSERT_TRUE(snapshot.RewritePlayerPerfs());
    EXPECT_FALSE(PrefsStore::HasKey(DataPlayerPrefs::BuildingCollection));
}

TEST_F(DataPlayerPrefsTest, IsClearLooksOnlyAtTheLists) {
    DataPlayerPrefs snapshot;
    snapshot.buildingData = "<x/>";
    // Building data alone does not make a snapshot count as filled; one list entry does.
    EXPECT_TRUE(snapshot.IsClear());
    snapshot.listFloat = {{"HP", 1.0f}};
    EXPECT_FALSE(snapshot.IsClear());
}

TEST_F(DataPlayerPrefsTest, XmlFormRoundTripsCompressedAndPlain) {
    PrefsStore::SetInt("Gold", 9);
    // The ampersand and angle brackets have to be escaped in the XML and restored on reading.
    PrefsStore::SetString("LocName", "Home & <Away>");
    const DataPlayerPrefs current = DataPlayerPrefs::CreateCurrentState();
    const std::string packed = current.SerializeToXML();
    // The packed form holds no angle bracket, so it is not plain XML; the same reader must accept
    // both forms and give equal snapshots.
    EXPECT_EQ(packed.find("<"), std::string::npos);

    auto fromPacked = DataPlayerPrefs::CreateFromXML(packed);
    ASSERT_TRUE(fromPacked);
    EXPECT_EQ(*fromPacked, current);
    auto fromPlain = DataPlayerPrefs::CreateFromXML(game::DecompressText(packed));
    ASSERT_TRUE(fromPlain);
    EXPECT_EQ(*fromPlain, current);

    EXPECT_FALSE(DataPlayerPrefs::CreateFromXML(""));
    ExpectError("### CreateFromXML() [");
    EXPECT_FALSE(DataPlayerPrefs::CreateFromXML("not xml at all"));
}

TEST_F(DataPlayerPrefsTest, ASnapshotThatInflatesPastTheBoundIsRefusedNamingIt) {
    // Zeros pack to a few kilobytes and inflate one byte past the bound.
    const std::vector<std::byte> zeros(game::kMaxSnapshotTextBytes + 1, std::byte{0});
    const std::string packed = platform::Base64::Encode(platform::Zlib::Compress(zeros, 1));
    // The packed text stays under one mebibyte, so its own length says little about the size it
    // inflates to; the limit has to apply to the inflated bytes.
    ASSERT_LT(packed.size(), std::size_t{1} << 20);

    EXPECT_FALSE(DataPlayerPrefs::CreateFromXML(packed));
    ExpectError("inflates past 67108864 bytes");
}

} // namespace
} // namespace gametest
