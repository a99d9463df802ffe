// The forest's own saved texts, damaged one key at a time: the location
// record, the oil rig's workbench collections,
// the vehicles' collections and the supply locker. The main road's table
// restarts into the home base and never reads them; here the shipped forest
// is started on each damaged save, and it must name the key in its log and
// keep the damaged text under the key + "_Unreadable".

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/GameRun.h"
#include "platform/prefs/SqliteConnection.h"
#include "platform/prefs/SqlitePreferences.h"
#include "platform/runtime/Log.h"
#include "tests/app/RunOptions.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace {

using platform::testing::TemporaryFolder;

constexpr const char* kSnapshotKey = "DataPlayerPrefs";
constexpr const char* kGarbage = "\x01 not a saved value {<";

std::filesystem::path Database(const std::filesystem::path& data) { return data / platform::SqlitePreferences::FileName; }

std::map<std::string, std::string> PlatformStrings(const std::filesystem::path& data) {
    platform::SqliteConnection db(Database(data));
    platform::SqliteStatement rows(db, "SELECT key, value FROM strings");
    std::map<std::string, std::string> texts;
    while (rows.Step()) texts[rows.ColumnText(0)] = rows.ColumnText(1);
    return texts;
}

nlohmann::json Snapshot(const std::filesystem::path& data) {
    const auto texts = PlatformStrings(data);
    const auto found = texts.find(kSnapshotKey);
    return found == texts.end() ? nlohmann::json::object() : nlohmann::json::parse(found->second);
}

// The key's text in the game's snapshot, the row added when the key is not there yet.
void PutInSnapshot(const std::filesystem::path& data, const std::string& key, const std::string& text) {
    nlohmann::json snapshot = Snapshot(data);
    bool put = false;
    for (auto& row : snapshot["listSting"])
        if (row.value("Key", "") == key) {
            row["Value"] = text;
            put = true;
        }
    if (!put) snapshot["listSting"].push_back({{"Key", key}, {"Value", text}});
    platform::SqlitePreferences store(Database(data));
    store.SetString(kSnapshotKey, snapshot.dump());
    ASSERT_TRUE(store.Save());
}

std::optional<std::string> InSnapshot(const std::filesystem::path& data, const std::string& key) {
    const nlohmann::json snapshot = Snapshot(data);
    if (!snapshot.contains("listSting")) return std::nullopt;
    for (const auto& row : snapshot["listSting"])
        if (row.value("Key", "") == key && row.contains("Value") && row["Value"].is_string())
            return row["Value"].get<std::string>();
    return std::nullopt;
}

int RunForest(const std::filesystem::path& data, platform::MemoryLogSink& log) {
    platform::ScopedLogSink capture(log, true);
    hollowfield::AppOptions options = apptest::Level02Options();
    options.frames = 12;
    return hollowfield::RunGame(options, data);
}

TEST(Level02SavedKeys, EachDamagedForestTextIsKeptAsideAndNamed) {
    TemporaryFolder seed;
    {
        platform::MemoryLogSink log;
        ASSERT_EQ(RunForest(seed.Path(), log), 0);
    }
    const char* keys[] = {"LocationSaveLevel02",
                          "Oil_Rig_Level02_ItemsCollection",
                          "Oil_Rig_Level02_RewardItemsCollection",
                          "Stashwright_Collection_transport_hangglider",
                          "Stashwright_Collection_transport_motorbike",
                          "Stashwright_Container_supplylocker_1"};
    for (const std::string key : keys) {
        SCOPED_TRACE(key);
        TemporaryFolder data;
        std::filesystem::copy(seed.Path().parent_path(), data.Path().parent_path(),
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        PutInSnapshot(data.Path(), key, kGarbage);
        platform::MemoryLogSink log;
        EXPECT_EQ(RunForest(data.Path(), log), 0);
        bool named = false;
        for (const auto& entry : log.Entries())
            if (entry.level >= platform::LogLevel::Warning && entry.message.find(key) != std::string::npos) named = true;
        EXPECT_TRUE(named) << "no warning names the key";
        EXPECT_EQ(InSnapshot(data.Path(), key + "_Unreadable"), std::optional<std::string>(kGarbage));
    }
}

}  // namespace
