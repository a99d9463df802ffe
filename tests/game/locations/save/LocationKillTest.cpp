// The forest remembers what the player did across a kill: a child empties
// "Box_1", fells a tree and kills a creature, passes a save point and is
// killed with SIGKILL; the next run of the forest restores all three (the
// creature stays dead: at most its corpse comes back, never the creature).
#include <gtest/gtest.h>

#include <unistd.h>

#include "game/actors/character/EnemyCharacter.h"
#include "game/core/events/SaveEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/items/InventoryManager.h"
#include "game/locations/harvest/HarvestNode.h"
#include "game/locations/root/LocationSettings.h"
#include "game/locations/save/LocationSaveManager.h"
#include "game/loot/BoxTrigger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "tests/game/BootedGame.h"
#include "tests/game/KilledChild.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace savetest {
namespace {

// Plays the forest in three runs and compares what is left standing. A fresh run in its own folder
// gives the counts of trees and creatures, a child process changes the forest and is killed, and a
// last run on the child's folder must show the changes. EnterForest starts each of them and
// returns once the save manager has loaded and the settings and inventory exist, or false if the
// start fails or the wait runs out. Counting earlier could see a half-restored scene.
bool EnterForest(gametest::BootedGame& game) {
    if (!game.StartUp(true)) return false;
    game.Engine().StepFrames(60);
    platform::SceneManager::LoadScene("Level02");
    return game.Engine().RunUntil(
        [] {
            auto* saves = game::LocationSaveManager::Instance();
            return saves && saves->IsLoaded() && game::LocationSettings::Instance() &&
                   game::InventoryManager::Current();
        },
        120);
}

// Inactive boxes are searched too, while one already flagged for destruction does not count as
// found.
game::BoxTrigger* Box(const std::string& name) {
    for (game::BoxTrigger* box : platform::FindObjectsOfType<game::BoxTrigger>(true))
        if (box->uniqueName == name && !box->GetGameObject().IsDestroyFlagged()) return box;
    return nullptr;
}

// The tag decides, not the presence of the object: a tree that has lost "Resource" counts as
// felled even if its object is still in the scene.
std::size_t StandingTrees() {
    std::size_t trees = 0;
    for (game::PineTreeObject* tree : platform::FindObjectsOfType<game::PineTreeObject>())
        if (!tree->GetGameObject().IsDestroyFlagged() && tree->GetGameObject().CompareTag("Resource")) ++trees;
    return trees;
}

// Leaves out the dead, so the count is the same whether a slain creature returns as a corpse or
// not at all.
std::size_t LiveCreatures() {
    std::size_t live = 0;
    for (game::EnemyCharacter* enemy : platform::FindObjectsOfType<game::EnemyCharacter>())
        if (!enemy->GetGameObject().IsDestroyFlagged() && !enemy->HasDied()) ++live;
    return live;
}

// In the child: the three deeds, a save point, the report ('3' for all three), the kill.
[[noreturn]] void ActAndWait(const std::filesystem::path& dataDir, int reportFd) {
    // Stays 'E' if the forest cannot be entered, which tells that failure apart from a digit for
    // the deeds done.
    char report = 'E';
    {
        gametest::BootedGame game(dataDir);
        if (EnterForest(game)) {
            game.Engine().StepFrames(10);
            int done = 0;
            // The box must hold something first; emptying an empty one would prove nothing and is
            // not counted.
            if (game::BoxTrigger* box = Box("Box_1"); box && box->HoldsItems()) {
                box->DestroyItems();
                ++done;
            }
            const std::size_t trees = StandingTrees();
            if (auto* tree = platform::FindObjectOfType<game::PineTreeObject>()) {
                // Stops as soon as the tag is gone. The limit of ten keeps a tree that never falls
                // from hanging the child.
                for (int strike = 0; strike < 10 && tree->GetGameObject().CompareTag("Resource"); ++strike)
                    tree->Interact();
                if (StandingTrees() + 1 == trees) ++done;
            }
            if (auto* enemy = platform::FindObjectOfType<game::EnemyCharacter>()) {
                enemy->TakeDamage({100000, game::DamageType::Hit, "Test", false, true});
                game.Engine().StepFrames(10);
                if (enemy->HasDied()) ++done;
            }
            // Has to follow the deeds, as the record is built from the scene as it stands, and the
            // frames after it give the save time to run.
            game::GameManager::Instance()->Bus()->Publish(game::SaveRequestedEvent());
            game.Engine().StepFrames(5);
            report = static_cast<char>('0' + done);
        }
        // Called while the game is still in scope, so the kill comes before its destructor and no
        // orderly shutdown can do the saving.
        gametest::ReportAndAwaitKill(reportFd, report);
    }
}

TEST(LocationKill, TheBoxTheTreeAndTheKillOutliveAKill) {
    platform::testing::TemporaryFolder data;
    std::size_t freshTrees = 0;
    std::size_t freshCreatures = 0;
    {
        // A separate folder keeps this run's saves away from the child, and the block ends the
        // game before the child starts.
        platform::testing::TemporaryFolder freshData;
        gametest::BootedGame fresh(freshData.Path());
        ASSERT_TRUE(EnterForest(fresh));
        freshTrees = StandingTrees();
        freshCreatures = LiveCreatures();
        ASSERT_NE(Box("Box_1"), nullptr);
    }
    const gametest::KilledChild child =
        gametest::RunChildAndKill([&](int reportFd) { ActAndWait(data.Path(), reportFd); });
    ASSERT_EQ(child.report, '3') << "the child did not do all three";
    ASSERT_TRUE(child.killed);

    gametest::BootedGame next(data.Path());
    ASSERT_TRUE(EnterForest(next));
    next.Engine().StepFrames(5);
    game::BoxTrigger* box = Box("Box_1");
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->HoldsItems());
    // Adding one on the left avoids subtracting from an unsigned count, which would wrap at zero.
    // With 40 trees at first, 39 must stand now.
    EXPECT_EQ(StandingTrees() + 1, freshTrees);
    EXPECT_EQ(LiveCreatures() + 1, freshCreatures);
}

} // namespace
} // namespace savetest
