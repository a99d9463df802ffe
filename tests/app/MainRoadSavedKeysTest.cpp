// Every text a main-road save holds, damaged one key at a time: the key's
// text replaced by garbage, or cut off halfway as a full disk leaves it. The
// game still starts and reaches the home base, names the key in its log, and
// keeps the damaged text under the key + "_Unreadable", where the save points
// of that run cannot write over it. The keys come from a save the main road's
// script made, those of the platform store and those of the game's
// preferences snapshot, so that a key the road starts to store is in the table
// without anyone adding it.

#include <gtest/gtest.h>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/SqliteConnection.h"
#include "platform/prefs/SqlitePreferences.h"
#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/Log.h"
#include "tests/app/ChildProcess.h"
#include "tests/app/MainRoadView.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace apptest {
namespace {

using platform::testing::TemporaryFolder;

const platform::DateTime kStart(2026, 3, 1, 12, 0, 0, platform::DateTimeKind::Utc);
constexpr const char* kSnapshotKey = "DataPlayerPrefs";
constexpr std::size_t kAtOnce = 4;  // restarts alive at the same time

enum class Where { PlatformStore, Snapshot };

struct StoredText {
    Where where;
    std::string key;
    std::string text;
};

// The main road played in a child, so that this process has not run the game
// when it forks the restarts.
bool PlayTheRoad(const TemporaryFolder& data) {
    const pid_t pid = fork();
    if (pid == 0) {
        platform::MemoryLogSink log;
        platform::ScopedLogSink capture(log, true);
        platform::ScopedDeviceClock clock(platform::TimeSpan(0), kStart);
        const int code = hollowfield::RunGame(MainRoadOptions(), data.Path());
        _exit(code == 0 && log.Errors().empty() ? 0 : 1);
    }
    return pid > 0 && WaitFor(pid) == 0;
}

std::filesystem::path Database(const std::filesystem::path& data) { return data / platform::SqlitePreferences::FileName; }

std::map<std::string, std::string> PlatformStrings(const std::filesystem::path& data) {
    platform::SqliteConnection db(Database(data));
    platform::SqliteStatement rows(db, "SELECT key, value FROM strings");
    std::map<std::string, std::string> texts;
    while (rows.Step()) texts[rows.ColumnText(0)] = rows.ColumnText(1);
    return texts;
}

nlohmann::ordered_json Snapshot(const std::filesystem::path& data) {
    const auto texts = PlatformStrings(data);
    const auto found = texts.find(kSnapshotKey);
    return found == texts.end() ? nlohmann::ordered_json::object() : nlohmann::ordered_json::parse(found->second);
}

std::optional<std::string> SnapshotString(const nlohmann::ordered_json& snapshot, const std::string& key) {
    if (!snapshot.contains("listSting")) return std::nullopt;
    for (const auto& row : snapshot["listSting"])
        if (row.value("Key", "") == key && row.contains("Value") && row["Value"].is_string())
            return row["Value"].get<std::string>();
    return std::nullopt;
}

// Every text of the save: the platform store's (the snapshot itself is the
// holder of the next list and has a test of its own) and the snapshot's.
std::vector<StoredText> TextsOf(const std::filesystem::path& data) {
    std::vector<StoredText> texts;
    for (const auto& [key, text] : PlatformStrings(data))
        if (key != kSnapshotKey) texts.push_back({Where::PlatformStore, key, text});
    const nlohmann::ordered_json snapshot = Snapshot(data);
    if (snapshot.contains("listSting"))
        for (const auto& row : snapshot["listSting"])
            texts.push_back({Where::Snapshot, row.value("Key", ""), row.value("Value", "")});
    return texts;
}

void Put(const std::filesystem::path& data, const StoredText& damaged) {
    std::string text = damaged.text;
    if (damaged.where == Where::Snapshot) {
        nlohmann::ordered_json snapshot = Snapshot(data);
        for (auto& row : snapshot["listSting"])
            if (row.value("Key", "") == damaged.key) row["Value"] = damaged.text;
        text = snapshot.dump();
    }
    platform::SqlitePreferences store(Database(data));
    store.SetString(damaged.where == Where::Snapshot ? kSnapshotKey : damaged.key, text);
    ASSERT_TRUE(store.Save());
}

std::optional<std::string> KeptAside(const std::filesystem::path& data, const StoredText& damaged) {
    const std::string side = damaged.key + "_Unreadable";
    if (damaged.where == Where::Snapshot) return SnapshotString(Snapshot(data), side);
    const auto texts = PlatformStrings(data);
    const auto found = texts.find(side);
    return found == texts.end() ? std::nullopt : std::optional(found->second);
}

// A text that any reader refuses, and the stored text cut off halfway.
struct Damage {
    const char* kind;
    std::string (*make)(const std::string& stored);
};
const Damage kDamages[] = {
    {"garbage", [](const std::string&) { return std::string("\x01 not a saved value {<"); }},
    {"cut off", [](const std::string& stored) { return stored.substr(0, stored.size() / 2); }},
};

// Texts that any text is a use of: the game shows or compares them as they
// are, and a damaged one is a different text, not an unreadable one.
const std::set<std::string> kFreeTexts = {
    // The player's names, shown as they are.
    "PLAYER_NAME", "PlayerName",
    // The forest visit's location and difficulty, compared with the one entered:
    // a damaged one matches none, as a visit from another location does.
    "nameDynLocation",
    // The battle pass season last previewed, compared with the running one: a
    // damaged one matches none, and the season's start window shows once more.
    "BattlePass/ActiveName",
    // Version labels for the analytics: a stored current version that is not the
    // running one becomes the previous version, as after an update.
    "CurrentVersion", "PreviousVersion",
};

// Texts written for other builds and read by nothing in this one: the time of
// the last save point, the scene the last exit went to, the map's last
// location name and the dynamic location's data (only ever cleared). Each is
// written afresh before anyone could want it.
const std::set<std::string> kWrittenNotRead = {"sysString", "NameNextScene", "LocNameLocalizeKey", "LocationDynDataSave"};

// The forest's (its oil rig's and workbench's among them) and the vehicles'
// texts, read only in the forest, which this run does not reach:
// Level02SavedKeysTest damages each on the shipped forest.
const std::set<std::string> kReadInTheForest = {
    "LocationSaveLevel02", "Oil_Rig_Level02_ItemsCollection", "Oil_Rig_Level02_RewardItemsCollection",
    "Stashwright_Collection_transport_hangglider", "Stashwright_Collection_transport_motorbike",
    "Stashwright_Container_supplylocker_1", "NewWorkbenchData_Workbench Level02", "Workbench_Level02_ItemsCollection",
    "Workbench_Level02_RewardItemsCollection", "Workbench_Level02_UpgradeItemsCollection",
};

// The game started again an hour later on a damaged copy, in a child: it
// writes beside the folder whether it reached home, the exit code, and
// whether a warning or error named the key.
pid_t Restart(const std::filesystem::path& data, const std::filesystem::path& comeBack, const std::string& key) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    try {
        platform::MemoryLogSink log;
        platform::ScopedLogSink capture(log, true);
        platform::ScopedDeviceClock clock(platform::TimeSpan(0), kStart.AddTicks(36'000'000'000LL));
        hollowfield::AppOptions options = MainRoadOptions();
        options.play = comeBack;
        bool home = false;
        const int code = hollowfield::RunGame(options, data, [&] {
            if (platform::SceneManager::GetActiveScene().name == "HomeLocation") home = true;
        });
        bool named = false;
        for (const auto& entry : log.Entries())
            if (entry.level >= platform::LogLevel::Warning && entry.message.find(key) != std::string::npos) named = true;
        std::ofstream(data.parent_path() / "restart.txt")
            << (home ? "home" : "elsewhere") << "\n" << code << "\n" << (named ? "named" : "unnamed") << "\n";
    } catch (...) {
        _exit(1);
    }
    _exit(0);
}

struct Row {
    std::string name;
    StoredText damaged;
    std::unique_ptr<TemporaryFolder> data;
    pid_t pid = -1;
};

TEST(MainRoadSavedKeys, EachDamagedTextIsKeptAsideNamedAndTheGameStarts) {
    TemporaryFolder seed;
    ASSERT_TRUE(PlayTheRoad(seed)) << "the main road did not play clean";
    const std::vector<StoredText> stored = TextsOf(seed.Path());
    ASSERT_GT(stored.size(), 10u);

    TemporaryFolder scripts;
    const auto comeBack = scripts.Path() / "comeback.play";
    // Home, then the world map, whose models are read when it opens.
    std::ofstream(comeBack) << "{\"waitScene\": \"HomeLocation\", \"timeout\": 900}\n{\"wait\": 2}\n"
                               "{\"tap\": \"ToMapButton\"}\n{\"waitScene\": \"Locations\", \"timeout\": 300}\n"
                               "{\"wait\": 5}\n{\"quit\": true}\n";

    std::vector<Row> rows;
    for (const StoredText& text : stored)
        for (const Damage& damage : kDamages) {
            Row row{text.key + " " + damage.kind, {text.where, text.key, damage.make(text.text)}, nullptr};
            if (row.damaged.text == text.text) continue;
            row.data = std::make_unique<TemporaryFolder>();
            std::filesystem::copy(seed.Path().parent_path(), row.data->Path().parent_path(),
                                  std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
            Put(row.data->Path(), row.damaged);
            rows.push_back(std::move(row));
        }
    for (std::size_t first = 0; first < rows.size(); first += kAtOnce) {
        const std::size_t last = std::min(rows.size(), first + kAtOnce);
        for (std::size_t i = first; i < last; ++i) rows[i].pid = Restart(rows[i].data->Path(), comeBack, rows[i].damaged.key);
        for (std::size_t i = first; i < last; ++i) WaitFor(rows[i].pid);
    }

    std::map<std::string, int> outcomes;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string result = ReadFile(row.data->Path().parent_path() / "restart.txt");
        ASSERT_FALSE(result.empty()) << "the restart crashed";
        EXPECT_EQ(result.substr(0, result.find('\n')), "home") << "the game did not reach home";
        EXPECT_NE(result.find("\n0\n"), std::string::npos) << "the run did not end with exit code 0";
        if (kFreeTexts.count(row.damaged.key)) {
            ++outcomes["used as it is"];
            continue;
        }
        if (kWrittenNotRead.count(row.damaged.key)) {
            ++outcomes["written, never read"];
            continue;
        }
        if (kReadInTheForest.count(row.damaged.key)) {
            ++outcomes["read in the forest"];
            continue;
        }
        const bool named = result.find("\nnamed") != std::string::npos;
        const std::optional<std::string> aside = KeptAside(row.data->Path(), row.damaged);
        EXPECT_TRUE(named) << "no warning names the key";
        EXPECT_TRUE(aside && *aside == row.damaged.text) << "the damaged text is not kept under the key + _Unreadable";
        ++outcomes[named && aside && *aside == row.damaged.text ? "kept aside and named" : "not kept aside"];
    }
    for (const auto& [outcome, count] : outcomes) std::cout << outcome << ": " << count << "\n";
}

}  // namespace
}  // namespace apptest
