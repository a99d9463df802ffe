// A phone may end the game right after a share. A child process lays a share
// at the raiders' camp, is paid for it, goes through a save point and is
// killed with SIGKILL: after the restart the raiders stay at "share paid" and
// the reputation holds, and the share stays given.

#include <gtest/gtest.h>

#include "game/core/prefs/PrefsStore.h"
#include "tests/game/KilledChild.h"
#include "tests/screens/raiders/RaiderCamp.h"

namespace raidertest {
namespace {

constexpr std::uint32_t kStimulant = 19;

game::InventoryManager& Bag() { return *game::InventoryManager::Current(); }

// The child's report: 'B' no home or camp; 'S' the share was not paid; 'R'
// paid and through the save point.
[[noreturn]] void ChildBody(const std::filesystem::path& dataDir, int reportFd) {
    char report = 'E';
    {
        gametest::BootedGame game(dataDir);
        auto* share = gametest::ReachHome(game) ? platform::GameObject::Find("RaiderCanvas/RaiderTraderWindow") : nullptr;
        report = share ? 'S' : 'B';
        if (share) {
            auto& window = *share->GetComponent<game::inventory::RaiderTraderWindow>();
            game::GameManager::Instance()->Raiders().SetRaiderStatus(30);
            game::GameManager::Instance()->Experience().SetLevel(5, false);
            platform::GameObject::Find("Raiders")->GetComponent<game::RaiderObject>()->Interact();
            Bag().AddItem(kStimulant, "Test", 3);
            game::ItemCollectionBase* bag = game::ItemCollectionBase::FindByName("Inventory");
            for (std::uint32_t i = 0; i < bag->CollectionSize(); ++i)
                if (game::InventoryItemBase* item = bag->Item(i).item(); item && item->ID() == kStimulant)
                    window.HeldCollection()->AddItem(item);
            game.Engine().StepFrames(1);
            window.giveButton.Get()->onClick.Invoke();
            if (game::GameManager::Instance()->Raiders().RaiderStatus() == 50 &&
                game::GameManager::Instance()->Currency().Reputation() == 5) {
                game.Engine().SetFocus(false);  // going to the background: a save point
                game.Engine().SetPaused(true);
                report = 'R';
            }
        }
        gametest::ReportAndAwaitKill(reportFd, report);
    }
}

TEST(RaiderShareKill, APaidShareAndItsReputationSurviveAKill) {
    platform::testing::TemporaryFolder data;
    const gametest::KilledChild child = gametest::RunChildAndKill([&](int reportFd) { ChildBody(data.Path(), reportFd); });
    ASSERT_EQ(child.report, 'R') << "B: no home or share window; S: the share was not paid";
    ASSERT_TRUE(child.killed);

    gametest::BootedGame game(data.Path());
    ASSERT_TRUE(gametest::ReachHome(game));
    EXPECT_EQ(game::GameManager::Instance()->Raiders().RaiderStatus(), 50);
    EXPECT_EQ(game::GameManager::Instance()->Currency().Reputation(), 5);
    EXPECT_EQ(Bag().GetItemCount(kStimulant, false), 0u) << "the share stays given";
    EXPECT_TRUE(game.log.Errors().empty()) << game.log.Errors().front().message;
}

}  // namespace
}  // namespace raidertest
