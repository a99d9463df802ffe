// A phone may end the game right after a barter. A child process trades five
// wood for ten nails at the home's trader, goes through a save point and is
// killed with SIGKILL. Two minutes later by the device clock the game comes
// back: the bag is as traded, the trader's restock countdown goes on from the
// moment stored at the deal, and its end brings the next offer.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "game/core/prefs/PrefsStore.h"
#include "game/progression/traders/StoredTicks.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/TimeSpan.h"
#include "tests/game/KilledChild.h"
#include "tests/game/progression/traders/NpcHome.h"

namespace npctest {
namespace {

constexpr std::int64_t kDealMs = 1'798'000'000'000;
constexpr std::int64_t kBackAfterMs = 120 * kSecondMs;
const std::string kTimerKey = game::TraderController::TimerKey("Trader", "Trader");

platform::DateTime UtcAt(std::int64_t ms) {
    return platform::DateTime(platform::DateTime::UnixEpochTicks + ms * platform::TimeSpan::TicksPerMillisecond,
                              platform::DateTimeKind::Utc);
}

game::InventoryManager& Bag() { return *game::InventoryManager::Current(); }
std::uint32_t InBag(std::uint32_t id) { return Bag().GetItemCount(id, false); }

game::inventory::NpcItemListUI* List() {
    platform::GameObject* window = platform::GameObject::Find("NpcItemListWindow");
    return window ? window->GetComponent<game::inventory::NpcItemListUI>() : nullptr;
}

// The child's report: 'B' no home, trader or list; 'T' the deal did not happen;
// 'R' traded and through the save point. The bag's counts after the deal go
// to `countsFile` for the parent.
[[noreturn]] void ChildBody(const std::filesystem::path& dataDir, const std::filesystem::path& countsFile, int reportFd) {
    char report = 'E';
    {
        platform::ScopedDeviceClock clock{platform::TimeSpan(0), UtcAt(kDealMs)};
        gametest::BootedGame game(dataDir);
        const bool home = gametest::ReachHome(game) && game::TraderController::Instance() && List();
        report = home ? 'T' : 'B';
        if (home) {
            game.Engine().StepFrames(1, 1.5f);
            Bag().AddItem(kWood, "Test", 5);
            FirstDraw first;
            platform::ScopedRandomSource draws(first);
            platform::GameObject::Find("Trader")->GetComponent<game::InteractableObject>()->Interact();
            List()->exchangeButton.Get()->onClick.Invoke();
            if (InBag(kWood) == 0 && game::TraderController::Instance()->IsWaiting()) {
                std::ofstream(countsFile) << InBag(kWood) << ' ' << InBag(kNails) << ' '
                                          << game::StoredTicks::Read(kTimerKey);
                game.Engine().SetFocus(false);  // going to the background: a save point
                game.Engine().SetPaused(true);
                report = 'R';
            }
        }
        gametest::ReportAndAwaitKill(reportFd, report);
    }
}

TEST(TraderKill, TheBagAndTheRestockCountdownSurviveAKillAfterADeal) {
    platform::testing::TemporaryFolder data;
    platform::testing::TemporaryFolder notes;
    const std::filesystem::path counts = notes.Path() / "counts";
    const gametest::KilledChild child =
        gametest::RunChildAndKill([&](int reportFd) { ChildBody(data.Path(), counts, reportFd); });
    ASSERT_EQ(child.report, 'R') << "B: no home, trader or list window; T: no deal";
    ASSERT_TRUE(child.killed);
    std::uint32_t wood = 99, nails = 0;
    std::int64_t storedEnd = 0;
    ASSERT_TRUE(std::ifstream(counts) >> wood >> nails >> storedEnd);
    EXPECT_EQ(storedEnd, (kDealMs + 300 * kSecondMs) * platform::TimeSpan::TicksPerMillisecond)
        << "the restock ends 300 s after the deal";

    platform::ScopedDeviceClock clock{platform::TimeSpan(0), UtcAt(kDealMs + kBackAfterMs)};
    gametest::BootedGame game(data.Path());
    ASSERT_TRUE(gametest::ReachHome(game));
    game.Engine().StepFrames(1, 1.5f);
    EXPECT_EQ(InBag(kWood), wood) << "the wood given stays given";
    EXPECT_EQ(InBag(kNails), nails) << "the nails received stay in the bag";
    EXPECT_EQ(game::StoredTicks::Read(kTimerKey), storedEnd);
    EXPECT_EQ(game::PrefsStore::GetInt(game::TraderController::OfferKey("Trader", "Trader"), 0), -1);

    platform::GameObject::Find("Trader")->GetComponent<game::InteractableObject>()->Interact();
    game::inventory::NpcItemListUI* list = List();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->IsShown());
    ASSERT_TRUE(list->countdownPanel.Get()->ActiveSelf()) << "still restocking after the restart";
    const std::int64_t left = list->countdownLabel.Get()->Remaining().Ticks() / platform::TimeSpan::TicksPerSecond;
    EXPECT_NEAR(static_cast<double>(left), 180.0, 2.0) << "the countdown goes on from its stored time";

    platform::DeviceClock::Advance(platform::TimeSpan(181 * kSecondMs * platform::TimeSpan::TicksPerMillisecond));
    game.Engine().StepFrames(1, 1.5f);
    game.Engine().StepFrames(2, 0.0f);
    EXPECT_TRUE(list->offerPanel.Get()->ActiveSelf()) << "the restock's end brings an offer";
    EXPECT_TRUE(game.log.Errors().empty()) << game.log.Errors().front().message;
}

} // namespace
} // namespace npctest
