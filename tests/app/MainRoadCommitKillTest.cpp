// The main road's script killed right after each commit of the preferences
// store. A kill leaves on disk what the last commit wrote: the run's data
// folder, and the stand-in cloud beside it, are copied at the end of every
// frame in which the store committed, when nothing is being written. The game
// then starts again on each copy and reaches the home base without a logged
// error, and the bag, the timber, the walls, the quests and the shop hold no
// item twice and lose none: each restart lies between the last save point
// before the commit and what the player had at the commit.

#include <gtest/gtest.h>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "framework/events/EventManager.h"
#include "game/core/events/SaveEvents.h"
#include "game/core/manager/GameManager.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/SqliteConnection.h"
#include "platform/prefs/SqlitePreferences.h"
#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TypeInfo.h"
#include "tests/app/ChildProcess.h"
#include "tests/app/MainRoadView.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace apptest {
namespace {

using platform::testing::TemporaryFolder;

const platform::DateTime kStart(2026, 3, 1, 12, 0, 0, platform::DateTimeKind::Utc);
constexpr std::size_t kAtOnce = 4;  // restarts alive at the same time

// Takes the game's view after each save point has written it.
class CommitSavePointWatcher : public platform::Object {
    HF_TYPE_BODY(CommitSavePointWatcher)
public:
    MainRoadView lastSaved;
    bool saved = false;
    void OnSaveRequested(const game::SaveRequestedEvent&) {
        lastSaved = LookAtTheGame();
        saved = true;
    }
};
HF_TYPE(CommitSavePointWatcher, "Tests.App.CommitSavePointWatcher", HF_BASES(platform::Object))

// Plays the road in a child. After each frame whose commit changed the file,
// the whole run folder is copied to <copies>/<n>/, with the view of the last
// save point and the view at the commit beside it.
bool PlayAndCopyAtEachCommit(const TemporaryFolder& data, const std::filesystem::path& copies) {
    const pid_t pid = fork();
    if (pid == 0) {
        platform::MemoryLogSink log;
        platform::ScopedLogSink capture(log, true);
        platform::ScopedDeviceClock clock(platform::TimeSpan(0), kStart);
        CommitSavePointWatcher watcher;
        bool watching = false;
        std::unique_ptr<platform::SqliteConnection> reader;
        std::int64_t version = -1;
        int commits = 0;
        const std::filesystem::path root = data.Path().parent_path();
        const std::filesystem::path file = data.Path() / platform::SqlitePreferences::FileName;
        const int code = hollowfield::RunGame(MainRoadOptions(), data.Path(), [&] {
            if (!watching)
                if (game::GameManager* manager = game::GameManager::Instance(); manager && manager->Bus()) {
                    manager->Bus()->Subscribe<game::SaveRequestedEvent>(&watcher, &CommitSavePointWatcher::OnSaveRequested);
                    watching = true;
                }
            if (!reader) {
                if (!std::filesystem::exists(file)) return;
                reader = std::make_unique<platform::SqliteConnection>(file);
            }
            // Another connection's commit changes the number this one reads; the
            // first reading stands for the commits that made the file.
            const std::int64_t now = reader->QueryInt("PRAGMA data_version");
            if (now == version) return;
            version = now;
            const std::filesystem::path copy = copies / std::to_string(++commits);
            std::filesystem::create_directories(copy);
            for (const auto& entry : std::filesystem::directory_iterator(root))
                std::filesystem::copy(entry.path(), copy / entry.path().filename(), std::filesystem::copy_options::recursive);
            std::ofstream(copy / "saved.txt") << (watcher.saved ? watcher.lastSaved.Text() : "");
            std::ofstream(copy / "now.txt") << LookAtTheGame().Text();
        });
        reader.reset();
        _exit(code == 0 && log.Errors().empty() && commits > 0 ? 0 : 1);
    }
    return pid > 0 && WaitFor(pid) == 0;
}

// The game started again an hour later on a copy, in a child: it writes
// whether it reached home, the view there and the errors it logged.
pid_t Restart(const std::filesystem::path& copy, const std::filesystem::path& comeBack) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    try {
        platform::MemoryLogSink log;
        platform::ScopedLogSink capture(log, true);
        platform::ScopedDeviceClock clock(platform::TimeSpan(0), kStart.AddTicks(36'000'000'000LL));
        hollowfield::AppOptions options = MainRoadOptions();
        options.play = comeBack;
        MainRoadView restarted;
        bool home = false;
        const int code = hollowfield::RunGame(options, copy / "data", [&] {
            if (platform::SceneManager::GetActiveScene().name != "HomeLocation") return;
            home = true;
            restarted = LookAtTheGame();
        });
        std::string errors;
        for (const auto& entry : log.Errors()) errors += entry.message + "\n";
        if (code != 0) errors += "exit code " + std::to_string(code) + "\n";
        std::ofstream(copy / "restart-errors.txt") << errors;
        std::ofstream(copy / "restart.txt") << (home ? "home" : "elsewhere") << "\n" << restarted.Text();
    } catch (...) {
        _exit(1);
    }
    _exit(0);
}

TEST(MainRoadCommitKill, AKillRightAfterEachCommitLosesNoItemAndMakesNoneTwice) {
    TemporaryFolder data, copies, scripts;
    ASSERT_TRUE(PlayAndCopyAtEachCommit(data, copies.Path())) << "the main road did not play clean";
    std::vector<std::filesystem::path> commits;
    for (const auto& entry : std::filesystem::directory_iterator(copies.Path())) commits.push_back(entry.path());
    ASSERT_GT(commits.size(), 3u) << "the road commits at its save points and flushes";
    std::cout << commits.size() << " commits along the road\n";

    const auto comeBack = scripts.Path() / "comeback.play";
    std::ofstream(comeBack) << "{\"waitScene\": \"HomeLocation\", \"timeout\": 900}\n{\"wait\": 2}\n{\"quit\": true}\n";
    for (std::size_t first = 0; first < commits.size(); first += kAtOnce) {
        std::vector<pid_t> restarts;
        for (std::size_t i = first; i < std::min(commits.size(), first + kAtOnce); ++i)
            restarts.push_back(Restart(commits[i], comeBack));
        for (pid_t pid : restarts) WaitFor(pid);
    }

    for (const std::filesystem::path& copy : commits) {
        SCOPED_TRACE("killed after commit " + copy.filename().string());
        const std::string outcome = ReadFile(copy / "restart.txt");
        ASSERT_FALSE(outcome.empty()) << "the restart did not finish";
        const auto split = outcome.find('\n');
        EXPECT_EQ(outcome.substr(0, split), "home") << "the game did not start again";
        const std::string errors = ReadFile(copy / "restart-errors.txt");
        EXPECT_TRUE(errors.empty()) << "errors logged on the restart:\n" << errors;
        const MainRoadView restarted = MainRoadView::FromText(outcome.substr(split + 1));
        const std::string savedText = ReadFile(copy / "saved.txt");
        if (!savedText.empty()) {
            const MainRoadView saved = MainRoadView::FromText(savedText);
            EXPECT_TRUE(Within(saved, restarted)) << "lost since the last save point:\n" << saved << "restarted with:\n"
                                                  << restarted;
        }
        // A commit before the home was first set up is followed by a restart
        // that sets it up, with its start walls and the workbench's start timber;
        // one before the quests were first given out gives them out.
        constexpr std::uint32_t kBenchStartTimber = 4 + 2;
        MainRoadView bound = MainRoadView::FromText(ReadFile(copy / "now.txt"));
        bound.walls = std::max(bound.walls, kStartWalls);
        bound.timber += kBenchStartTimber;
        if (bound.quests.empty()) bound.quests = restarted.quests;
        EXPECT_TRUE(Within(restarted, bound)) << "more than the player had:\n" << restarted << "at the commit:\n" << bound;
    }
}

}  // namespace
}  // namespace apptest
