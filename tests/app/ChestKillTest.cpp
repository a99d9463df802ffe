// Items put into a home chest survive a kill: the start base's chest gets 7
// wood, a save point, SIGKILL; the game starts again on the same data folder
// and the chest holds the 7 wood once.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "app/GameRun.h"
#include "framework/events/EventManager.h"
#include "game/building/assistant/BuildingAssistant.h"
#include "game/building/objects/BuildingItemObject.h"
#include "game/core/events/SaveEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/ItemController.h"
#include "game/loot/BoxTrigger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Log.h"
#include "tests/app/RunOptions.h"
#include "tests/game/KilledChild.h"
#include "tests/game/loot/storage/HomeChests.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace {

// Checks chest storage with two runs of the game on one data folder. A child process runs
// FillUntilKilled, which adds the wood, asks for a save and reports before it is killed; the
// parent then runs the game again and counts the wood. Both act only after AtHome has let the home
// scene run for some frames.
constexpr std::uint32_t kWood = 21;

hollowfield::AppOptions Options(int frames) {
    hollowfield::AppOptions options = apptest::StartOptions();
    options.frames = frames;
    return options;
}

// Counts only frames in the home scene and gives true from the 20th on. The caller keeps the
// counter and must start it at 0 for each run.
bool AtHome(int& frame) { return platform::SceneManager::GetActiveScene().name == "HomeLocation" && ++frame >= 20; }

using loottest::StartChest;

std::uint32_t WoodIn(const game::BoxTrigger& box) { return loottest::CountIn(box, kWood); }

// Never returns: it waits for the kill after the report or leaves with a code, 4 for no chest, 5
// for wood already in it, 3 if the game ended first.
[[noreturn]] void FillUntilKilled(const std::filesystem::path& data, int reportFd) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    int frame = 0;
    hollowfield::RunGame(Options(2000), data, [&] {
        if (!AtHome(frame)) return;
        game::BoxTrigger* chest = StartChest();
        if (!chest) _exit(4);
        if (WoodIn(*chest) != 0) _exit(5);
        game::ItemCells cells = chest->Items();
        game::InventoryItemBase& wood = game::ItemController::Controller()->InstantiateItemView(kWood);
        wood.CurrentStackSize(7);
        // Added to the cells already there, so other contents of the chest stay.
        cells.emplace_back(&wood);
        chest->SetItems(std::move(cells));
        // The save has to come before the report, because the kill may follow the report at once.
        game::GameManager::Instance()->Bus()->Publish(game::SaveRequestedEvent());
        gametest::ReportAndAwaitKill(reportFd, 'R');
    });
    _exit(3);
}

TEST(ChestKill, AFilledChestHoldsItsItemsOnceAfterAKill) {
    platform::testing::TemporaryFolder data;
    const gametest::KilledChild child = gametest::RunChildAndKill([&](int fd) { FillUntilKilled(data.Path(), fd); });
    ASSERT_EQ(child.report, 'R');
    ASSERT_TRUE(child.killed);

    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    int frame = 0;
    // 99 means not read yet and also fails the check below if no chest is found. Wood restored
    // twice would show as 14.
    std::uint32_t wood = 99;
    EXPECT_EQ(hollowfield::RunGame(Options(1000), data.Path(),
                                   [&] {
                                       if (!AtHome(frame) || wood != 99) return;
                                       if (game::BoxTrigger* chest = StartChest()) wood = WoodIn(*chest);
                                       hollowfield::RequestGameQuit();
                                   }),
              0);
    EXPECT_EQ(wood, 7u);
    EXPECT_TRUE(log.Contains("[ContainerStorage] Loading Container_")) << "the restart names the chest's key";
    for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
}

}  // namespace
