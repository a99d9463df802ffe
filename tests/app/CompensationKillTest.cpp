// A player of the older version claims the compensation reward (reward 2: its
// beans go to the mail, not the bag) and the phone ends the game with
// SIGKILL, once before the next save point and once right after it. After a
// restart the offer is hidden and the reward's beans are in the mail exactly
// when the claim was saved; a claim that was lost can be made again, and the
// beans arrive once in all.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/GameRun.h"
#include "framework/events/EventManager.h"
#include "game/core/events/SaveEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/items/ItemController.h"
#include "game/loot/mail/MailController.h"
#include "game/monetisation/compensation/CompensationView.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/Log.h"
#include "platform/ui/widgets/Button.h"
#include "tests/app/RunOptions.h"
#include "tests/game/KilledChild.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace {

constexpr std::int32_t kBeans = 5;  // canned_beans; the level-5 row's reward 2 mails 3 of them
constexpr std::int32_t kRewardBeans = 3;

game::CompensationView* ViewAtHome() {
    if (platform::SceneManager::GetActiveScene().name != "HomeLocation") return nullptr;
    auto views = platform::FindObjectsOfType<game::CompensationView>(true);
    return views.empty() ? nullptr : views.front();
}

std::int32_t BeansInMail() {
    game::GameManager* manager = game::GameManager::Instance();
    if (!manager || !manager->Mail()) return -1;
    std::int32_t units = 0;
    for (const game::MailRecord& record : manager->Mail()->Model().MailRecords())
        if (record.Id == kBeans) units += record.Count;
    return units;
}

void WriteOldSave(const std::filesystem::path& data) {
    auto store = platform::PlayerPrefs::Open(data);
    store->SetInt("Experience", 1234);
    store->SetInt("Gold", 350);
    store->SetInt("Reanimator", 4);
    store->SetFloat("LVL", 7.9f);
    store->Save();
}

// At home, 20 frames in: notes the beans in the mail, claims through the
// button, passes a save point when asked, and waits for the kill.
[[noreturn]] void ClaimAndWait(const std::filesystem::path& data, bool savePoint, int reportFd) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    int frame = 0;
    hollowfield::RunGame(apptest::StartOptions(2000), data, [&] {
        game::CompensationView* view = ViewAtHome();
        if (!view || ++frame < 20) return;
        if (!view->IsActive()) gametest::ReportAndAwaitKill(reportFd, 'H');
        const std::int32_t before = BeansInMail();
        std::ofstream(data.parent_path() / "before.txt") << before;
        view->claimButton->onClick.Invoke();
        if (view->IsActive() || BeansInMail() != before + kRewardBeans) gametest::ReportAndAwaitKill(reportFd, 'C');
        if (savePoint) game::GameManager::Instance()->Bus()->Publish(game::SaveRequestedEvent{});
        gametest::ReportAndAwaitKill(reportFd, 'R');
    });
    _exit(3);
}

struct Restarted {
    bool home = false, shown = false;
    std::int32_t beansBefore = -1, beansAfter = -1;  // around the claim
};

// Starts the game again; claims when asked and the offer is shown, and quits
// (itself a save point).
Restarted Restart(const std::filesystem::path& data, bool claim) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    Restarted seen;
    int frame = 0;
    EXPECT_EQ(hollowfield::RunGame(apptest::StartOptions(1000), data,
                                   [&] {
                                       game::CompensationView* view = ViewAtHome();
                                       if (!view || ++frame != 20) return;
                                       seen.home = true;
                                       seen.shown = view->IsActive();
                                       seen.beansBefore = BeansInMail();
                                       if (claim && seen.shown) view->claimButton->onClick.Invoke();
                                       seen.beansAfter = BeansInMail();
                                       hollowfield::RequestGameQuit();
                                   }),
              0);
    for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
    return seen;
}

TEST(CompensationKill, AClaimSurvivesAKillExactlyWhenItWasSavedAndIsNeverGrantedTwice) {
    for (const bool savePoint : {false, true}) {
        SCOPED_TRACE(savePoint ? "killed after a save point" : "killed before any save point");
        platform::testing::TemporaryFolder data;
        WriteOldSave(data.Path());
        const gametest::KilledChild child =
            gametest::RunChildAndKill([&](int fd) { ClaimAndWait(data.Path(), savePoint, fd); });
        ASSERT_EQ(child.report, 'R') << "H: the offer was hidden; C: the claim did not hide it or mail the beans";
        ASSERT_TRUE(child.killed);
        std::int32_t before = -1;
        std::ifstream(data.Path().parent_path() / "before.txt") >> before;
        ASSERT_GE(before, 0);

        const Restarted first = Restart(data.Path(), true);
        ASSERT_TRUE(first.home);
        EXPECT_EQ(first.shown, !savePoint) << "the offer waits exactly when the claim was lost";
        if (savePoint) {
            EXPECT_EQ(first.beansBefore, before + kRewardBeans) << "the saved claim's beans";
            EXPECT_EQ(first.beansAfter, first.beansBefore);
        } else {
            EXPECT_EQ(first.beansAfter, first.beansBefore + kRewardBeans) << "the claim made again pays";
        }

        const Restarted second = Restart(data.Path(), true);
        ASSERT_TRUE(second.home);
        EXPECT_FALSE(second.shown);
        EXPECT_EQ(second.beansBefore, first.beansAfter) << "the beans arrive once";
        EXPECT_EQ(second.beansAfter, first.beansAfter);
    }
}

}  // namespace
