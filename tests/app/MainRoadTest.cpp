// The game's main road played headless from its script, as a player would:
// start, arrive home, go out on the world map, walk to the forest, use the
// stick, pick up and harvest, open a crate and take what it holds, fight a
// zombie, walk home, see a quest complete, craft planks at the workbench,
// place a wall, buy in the shop and quit. A second run an hour later finds all of it again, and the same
// script over a second data folder stores the same bytes.

#include <gtest/gtest.h>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "game/actors/character/EnemyCharacter.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/loot/BoxTrigger.h"
#include "game/progression/quests/QuestData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/InputSystem.h"
#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/Log.h"
#include "tests/app/MainRoadView.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "screens/crafting/CraftingWindowLayoutUI.h"

namespace {

using apptest::MainRoadView;
using platform::testing::TemporaryFolder;

const platform::DateTime kStart(2026, 3, 1, 12, 0, 0, platform::DateTimeKind::Utc);
constexpr const char* kLootedCrate = "Crate_1";

// What the player saw along the road.
struct Road {
    int code = -1;
    std::vector<std::string> scenes;    // each scene as it became active
    bool crateHeldLoot = false;         // the crate rolled something
    bool crateEmptied = false;          // and was emptied later in the visit
    int deadCreatures = 0;              // most seen dead at once in the forest
    std::uint32_t woodInForest = 0, stonesAtHome = 0;
    bool workbenchWindowShown = false;  // the workbench's crafting window was seen open at home
    MainRoadView atQuit;
    std::vector<std::string> errors;
};

std::size_t BoxItems(const game::BoxTrigger& box) {
    return static_cast<std::size_t>(std::count_if(box.Items().begin(), box.Items().end(), [](const auto& cell) { return bool(cell); }));
}

Road PlayTheRoad(const TemporaryFolder& data, const platform::DateTime& start = kStart,
                 std::optional<std::filesystem::path> script = std::nullopt) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    platform::ScopedDeviceClock clock(platform::TimeSpan(0), start);
    hollowfield::AppOptions options = apptest::MainRoadOptions();
    if (script) options.play = *script;
    Road road;
    road.code = hollowfield::RunGame(options, data.Path(), [&] {
        const std::string scene = platform::SceneManager::GetActiveScene().name;
        if (scene != "Untitled" && (road.scenes.empty() || road.scenes.back() != scene)) road.scenes.push_back(scene);
        if (scene == "Level02") {
            for (game::BoxTrigger* box : platform::FindObjectsOfType<game::BoxTrigger>(true)) {
                if (box->uniqueName != kLootedCrate) continue;
                if (BoxItems(*box) > 0) road.crateHeldLoot = true;
                else if (road.crateHeldLoot) road.crateEmptied = true;
            }
            int dead = 0;
            for (game::EnemyCharacter* enemy : platform::FindObjectsOfType<game::EnemyCharacter>(true)) dead += enemy->IsDead() ? 1 : 0;
            road.deadCreatures = std::max(road.deadCreatures, dead);
        }
        // The whole view is dear (every item id): it is taken once, at the quit.
        if (scene == "Level02")
            if (const game::InventoryManager* inventory = game::InventoryManager::Current())
                road.woodInForest = std::max(road.woodInForest, inventory->GetItemCount(apptest::kWood, false));
        if (scene == "HomeLocation") {
            // The view at the quit: taken on the frame the script quits on, the run's last.
            if (const platform::InputSystem* input = platform::InputSystem::CurrentOrNull(); input && input->QuitRequested()) {
                road.atQuit = apptest::LookAtTheGame();
                road.stonesAtHome = road.atQuit.bag.count(apptest::kStone) ? road.atQuit.bag.at(apptest::kStone) : 0u;
            }
            for (game::CraftingWindowLayoutUI* window : platform::FindObjectsOfType<game::CraftingWindowLayoutUI>(true))
                if (window->IsShown() && window->CurrentCategory()) road.workbenchWindowShown = true;
        }
    });
    for (const auto& entry : log.Errors()) road.errors.push_back(entry.message);
    return road;
}

// Every file a run left in its data folder and beside it (the stand-in cloud).
std::map<std::string, std::string> StoredBytes(const TemporaryFolder& data) {
    std::map<std::string, std::string> files;
    const std::filesystem::path root = data.Path().parent_path();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files[std::filesystem::relative(entry.path(), root).string()] = {std::istreambuf_iterator<char>(in),
                                                                         std::istreambuf_iterator<char>()};
    }
    return files;
}

TEST(MainRoad, APlayerWalksTheWholeRoadAndFindsItAllAgainAnHourLater) {
    TemporaryFolder data;
    const Road road = PlayTheRoad(data);
    for (const auto& error : road.errors) ADD_FAILURE() << "error logged: " << error;
    ASSERT_EQ(road.code, 0);

    // Start, the shared resources, home, map, forest, map, home: the whole road, in order.
    const std::vector<std::string> expected{"InitializationServiceScene", "InitializationScene", "Resources",
                                            "HomeLocation",               "Locations",           "Level02",
                                            "Locations",                  "HomeLocation"};
    EXPECT_EQ(road.scenes, expected);
    EXPECT_TRUE(road.crateHeldLoot) << kLootedCrate << " rolled nothing";
    EXPECT_TRUE(road.crateEmptied) << "the player did not take what " << kLootedCrate << " held";
    EXPECT_GE(road.deadCreatures, 1) << "no zombie fell";
    EXPECT_GE(road.woodInForest, 2u) << "the logs and the pine's wood reached the bag";
    EXPECT_GE(road.stonesAtHome, 5u) << "the stones came home in the bag";
    ASSERT_TRUE(road.atQuit.quests.count(apptest::kStoneQuest));
    EXPECT_GE(road.atQuit.quests.at(apptest::kStoneQuest), static_cast<int>(game::QuestStatus::Completed))
        << "the stone quest completed";
    EXPECT_EQ(road.atQuit.lotPurchases, 1) << "the shop lot was bought";
    EXPECT_FALSE(road.atQuit.forestRecord.empty()) << "the forest was stored";
    EXPECT_TRUE(road.workbenchWindowShown) << "using the workbench opened its crafting window";
    // The bench starts with 4 wood and 2 planks. Two rounds of two wood each
    // made four planks, taken into the bag with the bench's two; the rest of
    // the wood stays on the workbench. A wall took three planks and the
    // forest's two nails: every unit of timber is accounted for.
    constexpr std::uint32_t kBenchStartWood = 4;
    constexpr std::uint32_t kBenchStartPlanks = 2;
    const auto count = [&](std::uint32_t id) { return road.atQuit.bag.count(id) ? road.atQuit.bag.at(id) : 0u; };
    using apptest::kStartWalls, apptest::kWallPlanks;
    EXPECT_EQ(road.atQuit.walls, kStartWalls + 1) << "the player's wall stands beside the start base's";
    EXPECT_EQ(count(apptest::kPlanks), kBenchStartPlanks + 4u - kWallPlanks)
        << "the workbench's planks reached the bag, and the wall took three";
    EXPECT_EQ(count(apptest::kWood), 0u) << "the wood was laid out on the workbench";
    EXPECT_EQ(count(apptest::kNails), 0u) << "the forest's nails went into the wall";
    EXPECT_EQ(road.atQuit.timber + kWallPlanks * (road.atQuit.walls - kStartWalls),
              road.woodInForest + kBenchStartWood + kBenchStartPlanks)
        << "wood and planks at home and in the wall make up the wood brought home and the bench's start";

    // An hour later the player finds all of it again.
    TemporaryFolder scripts;
    const auto comeBack = scripts.Path() / "comeback.play";
    std::ofstream(comeBack) << "{\"waitScene\": \"HomeLocation\", \"timeout\": 900}\n{\"wait\": 5}\n{\"quit\": true}\n";
    const Road next = PlayTheRoad(data, kStart.AddTicks(36'000'000'000LL), comeBack);
    ASSERT_EQ(next.code, 0);
    for (const auto& error : next.errors) ADD_FAILURE() << "error logged on the way back: " << error;
    EXPECT_EQ(next.atQuit, road.atQuit);
}

// One road in a child process forked from this one, so that two roads start
// from the same process state (and run side by side).
pid_t PlayTheRoadInAChild(const TemporaryFolder& data) {
    const pid_t pid = fork();
    if (pid == 0) {
        const Road road = PlayTheRoad(data);
        _exit(road.code == 0 && road.errors.empty() ? 0 : 1);
    }
    return pid;
}

// The child's exit code, the run's.
int ExitCode(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(MainRoad, TheSameRoadTwiceStoresTheSameBytes) {
    TemporaryFolder first, second;
    const pid_t one = PlayTheRoadInAChild(first);
    const pid_t two = PlayTheRoadInAChild(second);
    const int firstCode = one > 0 ? ExitCode(one) : -1, secondCode = two > 0 ? ExitCode(two) : -1;
    ASSERT_EQ(firstCode, 0);
    ASSERT_EQ(secondCode, 0);
    const auto a = StoredBytes(first), b = StoredBytes(second);
    ASSERT_TRUE(a.count("data/prefs.sqlite"));
    std::vector<std::string> names, differing;
    for (const auto& [name, bytes] : a) {
        names.push_back(name);
        if (!b.count(name) || b.at(name) != bytes) differing.push_back(name);
    }
    for (const auto& [name, bytes] : b)
        if (!a.count(name)) differing.push_back(name + " (second run only)");
    EXPECT_TRUE(differing.empty()) << "differ: " << ::testing::PrintToString(differing) << " of "
                                   << ::testing::PrintToString(names);
}

}  // namespace
