// The main road's script killed with SIGKILL at frames drawn with a fixed
// seed. Each kill lands in its own child process over its own data folder;
// the game then starts again on that folder and reaches the home base without
// a logged error, and finds everything the last completed save point held
// (bag, quests, shop, forest) and nothing the player had not reached at the
// kill: along the script these only grow, so the view after the restart lies
// between the two.

#include <gtest/gtest.h>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "framework/events/EventManager.h"
#include "game/core/events/SaveEvents.h"
#include "game/core/manager/GameManager.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TypeInfo.h"
#include "tests/LongRun.h"
#include "tests/app/ChildProcess.h"
#include "tests/app/MainRoadView.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace apptest {
namespace {

using platform::testing::TemporaryFolder;

const platform::DateTime kStart(2026, 3, 1, 12, 0, 0, platform::DateTimeKind::Utc);
// Fifteen frames spread over the whole script; the long run draws fifty.
const int kKills = hftest::LongRun() ? 50 : 15;
constexpr int kAtOnce = 5;  // children alive at the same time

// Takes the game's view after each save point has written it (the save
// controller answers the request before later subscribers hear of it).
class SavePointWatcher : public platform::Object {
    HF_TYPE_BODY(SavePointWatcher)
public:
    MainRoadView lastSaved;
    bool saved = false;
    void OnSaveRequested(const game::SaveRequestedEvent&) {
        lastSaved = LookAtTheGame();
        saved = true;
    }
};
HF_TYPE(SavePointWatcher, "Tests.App.SavePointWatcher", HF_BASES(platform::Object))

void WriteFile(const std::filesystem::path& file, const std::string& text) {
    const auto part = file.string() + ".part";
    std::ofstream(part, std::ios::binary) << text;
    std::filesystem::rename(part, file);
}

// Plays the script; at the end of frame `killFrame` writes what the last save
// point held and what the game shows now, reports and waits for the kill.
[[noreturn]] void PlayUntilKilled(const TemporaryFolder& data, int killFrame, int reportFd) {
    platform::ScopedDeviceClock clock(platform::TimeSpan(0), kStart);
    SavePointWatcher watcher;
    bool watching = false;
    int frame = 0;
    hollowfield::RunGame(MainRoadOptions(), data.Path(), [&] {
        if (!watching)
            if (game::GameManager* manager = game::GameManager::Instance(); manager && manager->Bus()) {
                manager->Bus()->Subscribe<game::SaveRequestedEvent>(&watcher, &SavePointWatcher::OnSaveRequested);
                watching = true;
            }
        if (++frame < killFrame) return;
        WriteFile(data.Path().parent_path() / "saved.txt", watcher.saved ? watcher.lastSaved.Text() : "");
        WriteFile(data.Path().parent_path() / "now.txt", LookAtTheGame().Text());
        const char report = 'R';
        if (write(reportFd, &report, 1) != 1) _exit(2);
        for (;;) pause();
    });
    _exit(3);  // the script ended before the kill frame
}

struct Child {
    pid_t pid = -1;
    int reportFd = -1;
    int killFrame = 0;
    std::unique_ptr<TemporaryFolder> data;
};

Child Start(int killFrame) {
    Child child;
    child.killFrame = killFrame;
    child.data = std::make_unique<TemporaryFolder>();
    int fds[2];
    if (pipe(fds) != 0) return child;
    child.pid = fork();
    if (child.pid == 0) {
        close(fds[0]);
        try {
            PlayUntilKilled(*child.data, killFrame, fds[1]);
        } catch (...) {
        }
        _exit(1);
    }
    close(fds[1]);
    child.reportFd = fds[0];
    return child;
}

// Waits for the report, kills, and says whether the kill was ours.
bool KillAtReport(Child& child) {
    char report = 0;
    while (read(child.reportFd, &report, 1) < 0 && errno == EINTR) {
    }
    close(child.reportFd);
    kill(child.pid, SIGKILL);
    int status = 0;
    while (waitpid(child.pid, &status, 0) < 0 && errno == EINTR) {
    }
    return report == 'R' && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// How many frames the script lasts, counted in a child so that this process
// has not run the game when it forks the children it kills.
int ScriptFrames() {
    int fds[2];
    if (pipe(fds) != 0) return 0;
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        platform::MemoryLogSink log;
        platform::ScopedLogSink capture(log, true);
        platform::ScopedDeviceClock clock(platform::TimeSpan(0), kStart);
        TemporaryFolder data;
        int frames = 0;
        const int code = hollowfield::RunGame(MainRoadOptions(), data.Path(), [&] { ++frames; });
        if (code != 0) frames = 0;
        if (write(fds[1], &frames, sizeof frames) != sizeof frames) _exit(2);
        _exit(0);
    }
    close(fds[1]);
    int frames = 0;
    while (read(fds[0], &frames, sizeof frames) < 0 && errno == EINTR) {
    }
    close(fds[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return frames;
}

// The player starts the game again an hour later on the killed child's
// folder, in a child of its own: it writes whether it reached home, then the
// view there, and the errors it logged, beside the folder.
pid_t Restart(const TemporaryFolder& data, const std::filesystem::path& comeBack) {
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
        const int code = hollowfield::RunGame(options, data.Path(), [&] {
            if (platform::SceneManager::GetActiveScene().name != "HomeLocation") return;
            home = true;
            restarted = LookAtTheGame();
        });
        std::string errors;
        for (const auto& entry : log.Errors()) errors += entry.message + "\n";
        if (code != 0) errors += "exit code " + std::to_string(code) + "\n";
        const std::filesystem::path beside = data.Path().parent_path();
        WriteFile(beside / "restart-errors.txt", errors);
        WriteFile(beside / "restart.txt", std::string(home ? "home" : "elsewhere") + "\n" + restarted.Text());
    } catch (...) {
        _exit(1);
    }
    _exit(0);
}

TEST(MainRoadKill, AKillAtAnyFrameKeepsTheLastSavePointAndTheGameStartsAgain) {
    const int frames = ScriptFrames();
    ASSERT_GT(frames, 1000);
    std::mt19937 random(46);
    std::vector<int> killFrames;
    for (int i = 0; i < kKills; ++i) killFrames.push_back(1 + static_cast<int>(random() % static_cast<unsigned>(frames - 1)));
    // Children of like length run together, so that no batch waits long for one.
    std::sort(killFrames.begin(), killFrames.end());

    TemporaryFolder scripts;
    const auto comeBack = scripts.Path() / "comeback.play";
    std::ofstream(comeBack) << "{\"waitScene\": \"HomeLocation\", \"timeout\": 900}\n{\"wait\": 2}\n{\"quit\": true}\n";
    // Every kill first, each child forked from this process before it runs the
    // game itself; then the restarts, one after the other.
    std::vector<Child> killed;
    for (std::size_t first = 0; first < killFrames.size(); first += kAtOnce) {
        std::vector<Child> children;
        for (std::size_t i = first; i < std::min(killFrames.size(), first + kAtOnce); ++i) children.push_back(Start(killFrames[i]));
        for (Child& child : children) {
            ASSERT_GT(child.pid, 0);
            ASSERT_TRUE(KillAtReport(child)) << "the child killed at frame " << child.killFrame << " did not reach it";
            killed.push_back(std::move(child));
        }
    }
    // The restarts, each in a child of its own, a batch at a time.
    for (std::size_t first = 0; first < killed.size(); first += kAtOnce) {
        std::vector<pid_t> restarts;
        for (std::size_t i = first; i < std::min(killed.size(), first + kAtOnce); ++i) restarts.push_back(Restart(*killed[i].data, comeBack));
        for (pid_t pid : restarts) {
            int status = 0;
            while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
        }
    }
    int savedSomething = 0;
    for (Child& child : killed) {
        SCOPED_TRACE("killed at frame " + std::to_string(child.killFrame));
        const std::filesystem::path beside = child.data->Path().parent_path();
        const std::string savedText = ReadFile(beside / "saved.txt");
        const MainRoadView atKill = MainRoadView::FromText(ReadFile(beside / "now.txt"));
        savedSomething += savedText.empty() ? 0 : 1;
        const std::string outcome = ReadFile(beside / "restart.txt");
        ASSERT_FALSE(outcome.empty()) << "the restart did not finish";
        const auto split = outcome.find('\n');
        EXPECT_EQ(outcome.substr(0, split), "home") << "the game did not start again";
        const std::string errors = ReadFile(beside / "restart-errors.txt");
        EXPECT_TRUE(errors.empty()) << "errors logged on the restart:\n" << errors;
        const MainRoadView restarted = MainRoadView::FromText(outcome.substr(split + 1));
        if (!savedText.empty()) {
            const MainRoadView saved = MainRoadView::FromText(savedText);
            EXPECT_TRUE(Within(saved, restarted)) << "lost since the last save point:\n" << saved << "restarted with:\n"
                                                  << restarted;
        }
        // A kill before the home was first set up is followed by a restart that
        // sets it up: its start walls come with the home, not from the player.
        // So do the workbench's start wood and planks, which the view at the
        // kill also misses while the player is away from home.
        constexpr std::uint32_t kBenchStartTimber = 4 + 2;
        MainRoadView bound = atKill;
        bound.walls = std::max(bound.walls, kStartWalls);
        bound.timber += kBenchStartTimber;
        EXPECT_TRUE(Within(restarted, bound)) << "more than the player had:\n" << restarted << "at the kill:\n" << atKill;
    }
    EXPECT_GT(savedSomething, kKills / 2) << "most kills come after a save point";
}

}  // namespace
}  // namespace apptest
