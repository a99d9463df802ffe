// One scripted run is the same run every time: six plays of the walk to the
// supply drop and into its crate, side by side on fresh data folders, store
// the same bytes and roll the same crates, however the machine shares its
// time between them.

#include <gtest/gtest.h>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "game/items/InventoryItemBase.h"
#include "game/loot/BoxTrigger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/InputSystem.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Log.h"
#include "tests/app/RunOptions.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace {

using platform::testing::TemporaryFolder;

constexpr int kRuns = 6;

// Plays the trip in a child forked from this process, so that every run
// starts from the same process state; what the crates hold at the quit goes
// to crates.txt beside the data folder. The child's exit code is the run's, 1 on a logged error.
pid_t PlayInAChild(const TemporaryFolder& folder) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    platform::MemoryLogSink log;
    std::ostringstream crates;
    int code = 1;
    {
        platform::ScopedLogSink capture(log, true);
        hollowfield::AppOptions options = apptest::SceneOptions("Locations");
        options.play = HF_TEST_DATA_DIR "/play/SupplyDropTrip.play";
        options.startTime = platform::DateTime(2026, 3, 1, 12, 0, 0, platform::DateTimeKind::Utc);
        std::filesystem::create_directories(folder.Path() / "data");
        code = hollowfield::RunGame(options, folder.Path() / "data", [&] {
            // What each crate holds, taken on the frame the script quits on.
            const platform::InputSystem* input = platform::InputSystem::CurrentOrNull();
            if (!input || !input->QuitRequested() || platform::SceneManager::GetActiveScene().name != "SupplyDrop") return;
            for (const game::BoxTrigger* box : platform::FindObjectsOfType<game::BoxTrigger>(true)) {
                crates << box->uniqueName << ":";
                for (const auto& cell : box->Items())
                    if (cell) crates << ' ' << cell->ID() << 'x' << cell->CurrentStackSize();
                crates << '\n';
            }
        });
    }
    std::ofstream(folder.Path() / "crates.txt") << crates.str();
    _exit(code == 0 && log.Errors().empty() ? 0 : 1);
}

int ExitCode(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Every file the run left in its folder (the saves, the stand-in cloud, the crates).
std::map<std::string, std::string> StoredBytes(const TemporaryFolder& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files[std::filesystem::relative(entry.path(), folder.Path()).string()] = {
            std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    return files;
}

TEST(SameRunSixTimes, SixTripsToTheSupplyDropStoreTheSameBytesAndRollTheSameCrates) {
    std::vector<TemporaryFolder> folders(kRuns);
    std::vector<pid_t> children;
    for (const auto& folder : folders) children.push_back(PlayInAChild(folder));
    for (int i = 0; i < kRuns; ++i) ASSERT_EQ(children[i] > 0 ? ExitCode(children[i]) : -1, 0) << "run " << i + 1;

    const auto first = StoredBytes(folders[0]);
    ASSERT_TRUE(first.count("data/prefs.sqlite"));
    ASSERT_TRUE(first.count("crates.txt"));
    EXPECT_NE(first.at("crates.txt").find("Drop_Crate_1: "), std::string::npos)
        << "the first run did not stand in the supply drop by a rolled crate:\n" << first.at("crates.txt");
    for (int i = 1; i < kRuns; ++i) {
        const auto other = StoredBytes(folders[i]);
        std::vector<std::string> differing;
        for (const auto& [name, bytes] : first)
            if (!other.count(name) || other.at(name) != bytes) differing.push_back(name);
        for (const auto& [name, bytes] : other)
            if (!first.count(name)) differing.push_back(name + " (run " + std::to_string(i + 1) + " only)");
        EXPECT_TRUE(differing.empty()) << "run " << i + 1 << " differs from the first in "
                                       << ::testing::PrintToString(differing);
    }
}

}  // namespace
