// The forest location in the shipped game: the root places the player and
// keeps the interactables, and a picked log with its hint survives a kill
// right after a save point.
#include <gtest/gtest.h>

#include <unistd.h>

#include "game/core/events/SaveEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/manager/GameManagerHintsController.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemAmount.h"
#include "game/locations/pickups/HintedPickups.h"
#include "game/locations/root/LocationSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "tests/game/BootedGame.h"
#include "tests/game/KilledChild.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace locationstest {
namespace {

constexpr std::uint32_t kWood = 21;

// Boots, loads the forest and waits for its root and interactables.
bool EnterForest(gametest::BootedGame& game) {
    if (!game.StartUp(true)) return false;
    // The start scene goes on to its first scene; the forest is loaded after that.
    game.Engine().StepFrames(60);
    platform::SceneManager::LoadScene("Level02");
    return game.Engine().RunUntil(
        [] {
            auto* root = game::LocationSettings::Instance();
            return root && !root->Interactables().empty() && game::InventoryManager::Current();
        },
        120);
}

game::PineLogPickUpObject* FirstLog() {
    if (!game::LocationSettings::Instance()) return nullptr;
    for (const auto& entry : game::LocationSettings::Instance()->Interactables())
        if (auto* log = dynamic_cast<game::PineLogPickUpObject*>(entry.Get());
            log && !dynamic_cast<game::StonePickUpObject*>(log))
            return log;
    return nullptr;
}

std::uint32_t Wood() {
    game::InventoryManager* inventory = game::InventoryManager::Current();
    return inventory ? inventory->GetItemCount(kWood, false) : 0;
}

TEST(LocationRun, TheForestPlacesThePlayerAndRegistersItsObjects) {
    platform::testing::TemporaryFolder data;
    gametest::BootedGame game(data.Path());
    ASSERT_TRUE(EnterForest(game));
    game.Engine().StepFrames(30);
    ASSERT_NE(game::LocationSettings::Instance(), nullptr);
    EXPECT_EQ(game::LocationSettings::Instance()->Interactables().size(), 67u)
        << "27 (with the stone axe by the spawn point and the pine behind it), three scattered letters, the "
           "forest's 16 containers, the three loot piles its spawner lays, the two crates its zone spawner lays, the tool shed's two doors, three crates, the medical locker, the broken oil rig, "
           "the broken generator, the hang glider, the herbs in the four glass tanks, the two neighbour walls and the workbench";
    EXPECT_TRUE(game::LocationSettings::Instance()->HasLiveEnemies());
    EXPECT_EQ(game::LocationSettings::Instance()->Enemies().size(), 23u)
        << "the forest's six placed creatures, its brute, slam brute, crawler and Halloween boss, its spore plant, "
           "the seven its spawner adds, its deer and its four glass tanks";
    ASSERT_NE(FirstLog(), nullptr);
    gametest::ExpectNoErrors(game.log);
}

// In the child: arm the hint, pick a log, pass a save point, report, wait for the kill.
[[noreturn]] void PickAndWait(const std::filesystem::path& dataDir, int reportFd) {
    char report = 'E';
    {
        gametest::BootedGame game(dataDir);
        if (EnterForest(game)) {
            game.Engine().StepFrames(30);
            game::GameManager::Instance()->Hints().SetHintTwo(false);
            game::GameManager::Instance()->Bus()->Publish(game::SaveRequestedEvent());
            game.Engine().StepFrames(2);
            if (game::PineLogPickUpObject* log = FirstLog()) {
                log->Interact();
                game::GameManager::Instance()->Bus()->Publish(game::SaveRequestedEvent());
                game.Engine().StepFrames(30);
                // The wood in the bag, as a digit ('2' when only the log's two units are there).
                if (game::GameManager::Instance()->Hints().HintTwo()) report = static_cast<char>('0' + Wood());
            }
        }
        gametest::ReportAndAwaitKill(reportFd, report);
    }
}

// Kills a child that picked a log after a save point, and restarts.
class KilledAfterAPickup : public ::testing::Test {
protected:
    void SetUp() override {
        const gametest::KilledChild child =
            gametest::RunChildAndKill([&](int reportFd) { PickAndWait(data.Path(), reportFd); });
        ASSERT_EQ(child.report, '2') << "the child did not pick the log";
        ASSERT_TRUE(child.killed);
    }
    platform::testing::TemporaryFolder data;
};

TEST_F(KilledAfterAPickup, TheHintIsKept) {
    gametest::BootedGame next(data.Path());
    ASSERT_TRUE(EnterForest(next));
    EXPECT_TRUE(game::GameManager::Instance()->Hints().HintTwo());
    gametest::ExpectNoErrors(next.log);
}

TEST_F(KilledAfterAPickup, TheLogIsKept) {
    gametest::BootedGame next(data.Path());
    ASSERT_TRUE(EnterForest(next));
    next.Engine().StepFrames(30);
    EXPECT_EQ(Wood(), 2u) << game::PrefsStore::GetString("Stashwright_Collection_inventory");
}

} // namespace
} // namespace locationstest
