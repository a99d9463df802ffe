// One scripted run is the same run every time: six plays of one script, side
// by side on fresh data folders, store the same bytes and roll the same
// crates, however the machine shares its time between them. Two routes: the
// walk to the supply drop and into its crate; and the main road's round from
// the home over the map into the forest, its fight and its loot, and back to
// the map on the way home.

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
#include <string_view>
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
#include "tests/SourcePaths.h"

namespace {

using platform::testing::TemporaryFolder;

constexpr int kRuns = 6;

struct Route {
    const char* name;
    const char* script;
    const char* scene;      // the scene the run starts on; empty: the start scene
    const char* quitScene;  // where the script quits
};

// Plays the route in a child forked from this process, so that every run
// starts from the same process state; the scene of the quit and what its
// crates hold go to crates.txt beside the data folder. The child's exit code
// is the run's, 1 on a logged error.
pid_t PlayInAChild(const TemporaryFolder& folder, const Route& route) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    platform::MemoryLogSink log;
    std::ostringstream crates;
    int code = 1;
    bool quitSeen = false;
    {
        platform::ScopedLogSink capture(log, true);
        hollowfield::AppOptions options = *route.scene ? apptest::SceneOptions(route.scene) : apptest::StartOptions();
        options.play = std::string(HF_TEST_DATA_DIR) + "/play/" + route.script;
        options.startTime = platform::DateTime(2026, 3, 1, 12, 0, 0, platform::DateTimeKind::Utc);
        std::filesystem::create_directories(folder.Path() / "data");
        code = hollowfield::RunGame(options, folder.Path() / "data", [&] {
            // What each crate holds, taken on the frame the script quits on.
            const platform::InputSystem* input = platform::InputSystem::CurrentOrNull();
            if (!input || !input->QuitRequested() || quitSeen) return;
            quitSeen = true;
            crates << "scene: " << platform::SceneManager::GetActiveScene().name << '\n';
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

class SameRunSixTimes : public ::testing::TestWithParam<Route> {};

TEST_P(SameRunSixTimes, SixPlaysStoreTheSameBytesAndRollTheSameCrates) {
    const Route& route = GetParam();
    std::vector<TemporaryFolder> folders(kRuns);
    std::vector<pid_t> children;
    for (const auto& folder : folders) children.push_back(PlayInAChild(folder, route));
    for (int i = 0; i < kRuns; ++i) ASSERT_EQ(children[i] > 0 ? ExitCode(children[i]) : -1, 0) << "run " << i + 1;

    const auto first = StoredBytes(folders[0]);
    ASSERT_TRUE(first.count("data/prefs.sqlite"));
    ASSERT_TRUE(first.count("crates.txt"));
    EXPECT_EQ(first.at("crates.txt").rfind(std::string("scene: ") + route.quitScene + "\n", 0), 0u)
        << "the first run did not quit in " << route.quitScene << ":\n" << first.at("crates.txt");
    if (std::string_view(route.quitScene) == "SupplyDrop") {
        EXPECT_NE(first.at("crates.txt").find("Drop_Crate_1: "), std::string::npos)
            << "the first run did not stand in the supply drop by a rolled crate:\n" << first.at("crates.txt");
    }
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

INSTANTIATE_TEST_SUITE_P(
    Routes, SameRunSixTimes,
    ::testing::Values(Route{"SupplyDrop", "SupplyDropTrip.play", "Locations", "SupplyDrop"},
                      Route{"HomeMapForestLoot", "ForestLootHome.play", "", "Locations"}),
    [](const ::testing::TestParamInfo<Route>& shown) { return std::string(shown.param.name); });

}  // namespace
