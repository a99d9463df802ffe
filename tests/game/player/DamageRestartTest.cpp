// Hits that wore the armour survive the process being killed: a jacket on,
// three bites, a save point, SIGKILL; after the restart the health and the
// jacket's wear are as saved.

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerStatsController.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/equipment/EquipmentSlotKind.h"
#include "game/items/kinds/EquippableInventoryItem.h"
#include "game/player/PlayerMainCharacterController.h"
#include "tests/game/BootedGame.h"
#include "tests/game/KilledChild.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace playertest {
namespace {

// Plays one game folder through two processes. The child puts the jacket on, takes the bites,
// writes its Snapshot to expected.txt, triggers the save and reports one letter before it is
// killed. The parent then boots a second game on the same folder and compares its own Snapshot
// with that text. The expected values travel through a file because the child's memory is gone by
// then, and the second boot has to wait until the child is dead.
constexpr std::uint32_t kJacketId = 420;  // armour 8, durability 80

// "hp wear" of the player now; "none" without a jacket on.
std::string Snapshot() {
    const game::InventoryManager* manager = game::InventoryManager::Current();
    const game::InventoryItemBase* jacket = manager ? manager->GetEquippedItem(game::EquipmentSlotKind::Body) : nullptr;
    // A null manager has already given a null jacket, so this one test covers both before the line
    // below reads through them.
    if (!jacket || !game::GameManager::Instance()) return "none";
    return std::to_string(game::GameManager::Instance()->Stats().HP()) + " " + std::to_string(jacket->CurrentDurability);
}

[[noreturn]] void BiteSaveAndWait(const std::filesystem::path& dataDir, const std::filesystem::path& expected,
                                  int reportFd) {
    // Starts as failure and turns to 'R' once everything held, so a child that fails a step still
    // reports instead of leaving the parent waiting.
    char report = 'E';
    {
        gametest::BootedGame run(dataDir);
        game::InventoryManager* manager = run.StartUp(true) ? game::InventoryManager::Current() : nullptr;
        game::PlayerMainCharacterController* player = game::PlayerMainCharacterController::Instance();
        bool ok = manager && player && manager->AddItem(kJacketId, "Test", 1);
        game::InventoryItemBase* jacket = ok ? manager->FindInLootCollections(kJacketId) : nullptr;
        // The && chain stops at the first failure, so a null jacket is never used.
        ok = ok && jacket && jacket->Use() == 1;
        // Looked up again in the Body slot, because the wear checked below has to be that of the
        // worn object.
        jacket = ok ? manager->GetEquippedItem(game::EquipmentSlotKind::Body) : nullptr;
        ok = ok && jacket;
        if (ok) {
            player->ApplyArmourStat(8);
            game::DamageInfo bite;
            bite.damage = 10;
            bite.type = game::DamageType::Hit;
            bite.source = "Zombie";
            for (int i = 0; i < 3; ++i) player->TakeDamage(bite);
            // CurrentDurability counts wear upwards: three bites at one point each make 3.
            ok = jacket->CurrentDurability == 3 && game::GameManager::Instance()->Stats().HP() < 100;
        }
        // The unnamed stream closes at the end of this statement, so the text is in the file
        // before the kill.
        std::ofstream(expected) << Snapshot();
        run.Engine().SetFocus(false);  // a save point
        run.Engine().SetPaused(true);
        if (ok) report = 'R';
        // Called while run is still in scope: the kill comes before its destructor, so an orderly
        // shutdown cannot do the saving.
        gametest::ReportAndAwaitKill(reportFd, report);
    }
}

TEST(DamageRestart, HealthAndArmourWearComeBackAsSaved) {
    platform::testing::TemporaryFolder data;
    const auto expectedFile = data / "expected.txt";
    const gametest::KilledChild child =
        gametest::RunChildAndKill([&](int fd) { BiteSaveAndWait(data.Path(), expectedFile, fd); });
    ASSERT_EQ(child.report, 'R') << "the child did not take its bites and save";
    ASSERT_TRUE(child.killed);
    std::ifstream in(expectedFile);
    std::ostringstream expected;
    expected << in.rdbuf();
    // Without this, a jacket lost on both sides would compare "none" with "none" and pass.
    ASSERT_NE(expected.str(), "none");

    gametest::BootedGame run(data.Path());
    ASSERT_TRUE(run.StartUp(true));
    run.Engine().StepFrames(3);
    EXPECT_EQ(Snapshot(), expected.str());
    run.Engine().Quit();
    gametest::ExpectNoErrors(run.log);
}

} // namespace
} // namespace playertest
