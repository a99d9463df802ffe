// A new player's start items, given at the first start, a save point, then
// SIGKILL: the game started again on the same data has them once, and
// "ItemsInStart" stays 0, so nothing comes twice.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/GameRun.h"
#include "framework/events/EventManager.h"
#include "game/core/events/SaveEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/items/InventoryRoot.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/progression/startitems/StartItemsGiver.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Log.h"
#include "tests/app/RunOptions.h"
#include "tests/game/KilledChild.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace {

// Frames are counted only while the home is the active scene, because && skips the increment
// elsewhere. It turns true on the 20th such frame and stays true on later home frames, so callers
// that must act once need a guard of their own.
bool AtHome(int& frame) {
    return platform::SceneManager::GetActiveScene().name == "HomeLocation" && ++frame >= 20;
}

// A missing root or collection counts as 0, the same as holding none.
std::uint32_t Count(const char* collection, std::uint32_t id) {
    game::InventoryRoot* root = game::InventoryRoot::Instance();
    game::ItemCollectionBase* owned = root ? root->FindOwned(collection) : nullptr;
    return owned ? owned->GetItemCount(id) : 0;
}

// The knife, the boots and the bandages, and the flag.
std::string Held() {
    // The flag falls back to 1, so a trailing 0 proves that a 0 was really stored. With ten
    // bandages the text would read "1 1 10 0".
    return std::to_string(Count("Skillbar", 1)) + " " + std::to_string(Count("Equipment", 43)) + " " +
           std::to_string(Count("Inventory", 16)) + " " +
           std::to_string(game::PrefsStore::GetInt(game::StartItemsGiver::kPrefsKey, 1));
}

[[noreturn]] void GiveThenAwaitKill(const std::filesystem::path& data, int reportFd) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    int frame = 0;
    hollowfield::RunGame(apptest::StartOptions(2000), data, [&] {
        if (!AtHome(frame)) return;
        // Leaves with its own code, and so without the 'R' report, when this first start gave
        // nothing.
        if (!log.Contains("[StartItems] The start items are given")) _exit(4);
        // The child's memory dies with it, so the text goes to a file beside the data folder. The
        // temporary stream closes at the end of this statement, before the kill can come.
        std::ofstream(data.parent_path() / "held.txt") << Held();
        game::GameManager::Instance()->Bus()->Publish(game::SaveRequestedEvent());
        gametest::ReportAndAwaitKill(reportFd, 'R');
    });
    // Reached only when the run ends by itself, for example after 2000 frames without the home;
    // the child must not return into the test body.
    _exit(3);
}

TEST(StartItemsKill, StartItemsGivenBeforeAKillAreThereOnceAfterTheRestart) {
    platform::testing::TemporaryFolder data;
    const gametest::KilledChild child = gametest::RunChildAndKill([&](int fd) { GiveThenAwaitKill(data.Path(), fd); });
    ASSERT_EQ(child.report, 'R');
    ASSERT_TRUE(child.killed);
    std::string before;
    std::getline(std::ifstream(data.Path().parent_path() / "held.txt"), before);
    ASSERT_EQ(before.substr(0, 4), "1 1 ") << before;
    // back() needs a non-empty string, which the check above has ensured.
    ASSERT_EQ(before.back(), '0') << before;

    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    std::string after;
    int frame = 0;
    EXPECT_EQ(hollowfield::RunGame(apptest::StartOptions(1000), data.Path(),
                                   [&] {
                                       // Held() is never empty, so an empty string means not read
                                       // yet.
                                       if (!AtHome(frame) || !after.empty()) return;
                                       after = Held();
                                       hollowfield::RequestGameQuit();
                                   }),
              0);
    EXPECT_EQ(after, before) << "the items outlived the kill, once";
    EXPECT_FALSE(log.Contains("[StartItems] The start items are given"));
    for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
}

}  // namespace
