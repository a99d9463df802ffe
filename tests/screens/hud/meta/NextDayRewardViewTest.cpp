// The next-day reward's row of the shipped mailbox at home: it counts down to
// the release with its take off, shows the reward ready once the time has
// come, and takes the reward only while the bag has room for all of it; a
// change of the bag's contents asks again.

#include <gtest/gtest.h>

#include <cstdint>

#include "game/loot/mail/MailModel.h"
#include "game/progression/nextday/NextDayController.h"
#include "game/progression/nextday/NextDayModel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "screens/hud/meta/CoreControllers.h"
#include "screens/hud/meta/NextDayRewardHost.h"
#include "screens/hud/meta/RewardsView.h"
#include "screens/mail/MailboxWindow.h"
#include "tests/game/loot/mail/MailGame.h"

namespace nextdayrewardviewtest {
namespace {

using game::hud::RewardsView;
using mailtest::MailGame;

constexpr std::int64_t kDayMs = 24 * mailtest::kHourMs;
constexpr std::int32_t kNails = 26;  // the shipped reward: 15 metal scrap and 20 nails, bag or mail
constexpr std::int32_t kBackpackReward = 11;  // one backpack, for the bag only

std::int32_t Units(std::int32_t id) {
    std::int32_t units = MailGame::InBag(id);
    for (const game::MailRecord& record : MailGame::Mail().Model().MailRecords())
        if (record.Id == id) units += record.Count;
    return units;
}

bool Shown(const platform::WeakRef<platform::GameObject>& object) { return object && object->ActiveSelf(); }

class NextDayRewardViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto windows = platform::FindObjectsOfType<game::mail::MailboxWindow>(true);
        ASSERT_FALSE(windows.empty()) << "the home scene holds the mailbox";
        window = windows.front();
        window->Show();
        run.Step(2);
    }
    // The offered reward's row: the host's one active view.
    RewardsView* Offered() const {
        for (RewardsView* view : platform::FindObjectsOfType<RewardsView>(true))
            if (view->GetGameObject().ActiveSelf()) return view;
        return nullptr;
    }
    // Closing and opening the mailbox: the row counts from the clock again.
    void Reopen() {
        window->Hide();
        run.Step();
        window->Show();
        run.Step(2);
    }
    game::NextDayController* NextDay() const { return game::hud::CoreController<game::NextDayController>(); }

    MailGame run;
    game::mail::MailboxWindow* window = nullptr;
};

TEST_F(NextDayRewardViewTest, TheRowWaitsForTheReleaseAndThenTakesTheReward) {
    RewardsView* view = Offered();
    ASSERT_NE(view, nullptr) << "the first start offers tomorrow's reward";
    ASSERT_NE(view->takeButton.Get(), nullptr);
    EXPECT_FALSE(view->items->Items().empty()) << "the row lists the reward's items";
    EXPECT_GT(view->RemainingSeconds(), 23 * 3600.0f);
    EXPECT_FALSE(view->TimerDone());
    EXPECT_TRUE(view->CanReceive());
    EXPECT_FALSE(view->takeButton->Interactable()) << "not before its time";
    EXPECT_TRUE(Shown(view->timerObject));
    EXPECT_FALSE(Shown(view->readyObject));
    EXPECT_FALSE(Shown(view->cannotReceiveObject));
    EXPECT_FALSE(view->timer->GetLabel()->GetText().empty());

    run.Advance(kDayMs + 60'000);
    Reopen();
    ASSERT_EQ(Offered(), view);
    EXPECT_TRUE(view->TimerDone());
    EXPECT_TRUE(view->takeButton->Interactable());
    EXPECT_FALSE(Shown(view->timerObject));
    EXPECT_TRUE(Shown(view->readyObject));

    const std::int32_t nails = Units(kNails);
    const platform::WeakRef<platform::GameObject> row(&view->GetGameObject());
    view->takeButton->onClick.Invoke();
    run.Step();
    EXPECT_EQ(row.Get(), nullptr) << "the taken row goes";
    EXPECT_EQ(Units(kNails), nails + 20);
    EXPECT_TRUE(NextDay()->GetModel()->Saved().RewardReceived);
    gametest::ExpectNoErrors(run.game->log);
}

// A release already past shows the row ready at once. The shipped reward
// overflows into the mail, so the row is given a reward for the bag only: a
// full bag keeps its take off until stone leaves the bag and the reward fits.
TEST_F(NextDayRewardViewTest, AFullBagKeepsTheTakeOffUntilTheRewardFits) {
    RewardsView* view = Offered();
    ASSERT_NE(view, nullptr);
    MailGame::LeaveRoom(mailtest::kStone, 0, 50);
    int claims = 0;
    view->Init(kBackpackReward, MailGame::DeviceTicks() - mailtest::kHour, [&](RewardsView&) { ++claims; });
    run.Step();
    EXPECT_TRUE(view->TimerDone());
    EXPECT_TRUE(Shown(view->readyObject));
    EXPECT_FALSE(Shown(view->timerObject));
    EXPECT_FALSE(view->CanReceive());
    EXPECT_TRUE(Shown(view->cannotReceiveObject));
    EXPECT_FALSE(view->takeButton->Interactable()) << "the backpack does not fit";

    MailGame::Bag().RemoveItem(mailtest::kStone, 150, false);
    EXPECT_TRUE(view->CanReceive()) << "the bag's change asked again";
    EXPECT_FALSE(Shown(view->cannotReceiveObject));
    EXPECT_TRUE(view->takeButton->Interactable());
    view->takeButton->onClick.Invoke();
    EXPECT_EQ(claims, 1);
}

}  // namespace
}  // namespace nextdayrewardviewtest
