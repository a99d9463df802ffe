// The tips of the next-day event on the shipped home, in a game where the event
// runs: the shop button's tip, the mail box's bar and the next-day popup each
// explain themselves once and tell the event which of its tutorial steps is
// over before anything else hears the tap.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/state/TutorialManager.h"
#include "game/progression/nextday/NextDayEvents.h"
#include "game/progression/nextday/NextDayManager.h"
#include "screens/hud/nextday/NextDayWindow.h"
#include "screens/hud/tutorial/HudMiniTutorialExecutors.h"
#include "screens/hud/tutorial/WindowMiniTutorialExecutors.h"
#include "screens/mail/MailboxWindow.h"
#include "services/time/TimeService.h"
#include "tests/screens/hud/tutorial/HomeTutorialFixture.h"

namespace hometutorialtest {

// The event's tutorial steps as heard, with what was already recorded then.
class NextDayStepRecord : public platform::Object {
    HF_TYPE_BODY(NextDayStepRecord)
public:
    // Points at the fixture's own list, so event steps and bus events share one order. It must be
    // set before subscribing, since Step writes through it unchecked.
    std::vector<std::string>* heard = nullptr;
    // Reads the shop flag during delivery, so the text shows which came first: "event step 2" if
    // the flag was not yet set, "event step 2 after the shop flag" if it was.
    void Step(const game::NextDayEventTutorial& e) {
        game::TutorialManager* tutorial = game::GameCore::Instance()->GetTutorialManager();
        heard->push_back("event step " + std::to_string(e.Step) +
                         (tutorial->IsShopButtonMiniTutorialCompleted() ? " after the shop flag" : ""));
    }
};
HF_TYPE(NextDayStepRecord, "Tests.NextDayMiniTutorial.NextDayStepRecord", HF_BASES(platform::Object),
        .module = "Tests")

class NextDayMiniTutorialTest : public HomeTutorialFixture {
protected:
    void SetUp() override {
        HomeTutorialFixture::SetUp();
        if (HasFatalFailure()) return;
        tutorial = game::GameCore::Instance()->GetTutorialManager();
        nextDay = game::GameCore::Instance()->FindManager<game::NextDayManager>();
        ASSERT_NE(nextDay, nullptr);
        // The clock must be known before NowMs is read, as the time below is that reading plus
        // 7,200,000 ms.
        ASSERT_TRUE(services::TimeService::HasTime());
        // The event starts, and the game comes home again with it running.
        const std::int64_t inTwoHours = services::TimeService::NowMs() + 2 * 3600 * 1000;
        nextDay->Script({true, false, false, inTwoHours});
        // There may be no popup, hence the null check; an open one is closed before home is
        // entered again.
        if (auto* popup = gametest::Only<game::hud::NextDayWindow>()) popup->Close();
        ASSERT_TRUE(gametest::EnterHome(run));
        // Home has been entered again since the base setup, so the runner and its two controllers
        // are looked up anew.
        runner = gametest::Only<game::hud::GlobalMiniTutorialController>();
        ASSERT_NE(runner, nullptr);
        obsolete = runner->obsoleteController.Get();
        current = runner->controller.Get();
        ASSERT_TRUE(obsolete && current);
        HidePrompt();
        steps.heard = &record.heard;
        bus->Subscribe<game::NextDayEventTutorial>(&steps, &NextDayStepRecord::Step);
        // Cleared last, so nothing heard while home was entered again counts towards a test.
        record.heard.clear();
    }
    // Runs ahead of the base teardown because steps is destroyed before the base's members. The
    // bus is null when the base setup stopped early.
    void TearDown() override {
        if (bus) bus->Unsubscribe<game::NextDayEventTutorial>(&steps, &NextDayStepRecord::Step);
        HomeTutorialFixture::TearDown();
    }
    // Demands exactly count taps: an idle controller before a tap fails, and so does a busy one
    // after the last. With count 2 it taps at i = 0 and 1, giving the controller one frame after
    // each to move on.
    void TapThrough(game::hud::MiniTutorialController& controller, int count) {
        for (int i = 0; i < count; ++i) {
            ASSERT_FALSE(controller.IsIdle()) << "step " << i;
            Tap(controller);
            Frames(1);
        }
        EXPECT_TRUE(controller.IsIdle());
    }

    game::TutorialManager* tutorial = nullptr;
    game::NextDayManager* nextDay = nullptr;
    NextDayStepRecord steps;
};

TEST_F(NextDayMiniTutorialTest, TheShopTipTellsTheEventItsStepBeforeItsFlagAndTheCallback) {
    auto* shop = gametest::Only<game::hud::ShopButtonMiniTutorial>();
    ASSERT_NE(shop, nullptr) << "while the event runs the shop button keeps its tip";
    // The callback writes to the same list as the event record and notes the flag as well, so one
    // comparison covers all three.
    shop->StartTip([this] {
        record.heard.push_back(std::string("callback") +
                               (tutorial->IsShopButtonMiniTutorialCompleted() ? " after the shop flag" : ""));
    });
    Frames(8);
    TapThrough(*current, 1);
    // The missing suffix on the first entry and its presence on the second prove the order: event,
    // then flag, then callback.
    EXPECT_EQ(record.heard, (std::vector<std::string>{"event step 2", "callback after the shop flag"}));
    EXPECT_TRUE(tutorial->IsShopButtonMiniTutorialCompleted());
}

// Each window kind: done once tapped through, another window's opening
// leaves it alone, and the next opening shows nothing.
TEST_F(NextDayMiniTutorialTest, TheMailBoxAndTheNextDayPopupExplainThemselvesOnce) {
    auto* mailbox = gametest::Only<game::mail::MailboxWindow>();
    auto* popup = gametest::Only<game::hud::NextDayWindow>();
    ASSERT_TRUE(mailbox && popup);
    ASSERT_NE(gametest::Only<game::hud::MailBoxTutorial>(), nullptr) << "the mail box carries its tip while the event runs";
    ASSERT_NE(gametest::Only<game::hud::NextDayMiniTutorial>(), nullptr);
    // The popup may already be up, and opening it in the table below has to be a real opening.
    if (popup->IsOpen()) popup->Close();
    Frames(2);
    record.heard.clear();

    struct Case {
        const char* name;
        std::function<void()> open, close;
        std::function<bool()> done;
        int steps;
        std::vector<std::string> heard;
    };
    // The mail box takes one tap and reports event step 3. The popup takes two taps yet reports
    // event step 1 just once.
    const Case cases[] = {
        {"mail box", [&] { mailbox->Show(); }, [&] { mailbox->Hide(); },
         [&] { return tutorial->IsMailBoxBarMiniTutorialCompleted(); }, 1, {"event step 3"}},
        {"next-day popup", [&] { popup->Open(); }, [&] { popup->Close(); },
         [&] { return nextDay->State().IsTutorialShown; }, 2, {"event step 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        record.heard.clear();
        // Published after the record is cleared, so a stray report caused by this unrelated window
        // would also spoil the comparison further down.
        bus->Publish(game::WindowOpenedEvent("CraftingStandardWindow"));
        Frames(8);
        EXPECT_TRUE(obsolete->IsIdle()) << "another window's opening shows nothing";
        c.open();
        Frames(8);
        // These window tips play in the obsolete controller, unlike the shop button's tip, which
        // plays in the current one.
        TapThrough(*obsolete, c.steps);
        EXPECT_TRUE(c.done());
        EXPECT_EQ(record.heard, c.heard);
        c.close();
        // Lets the closing settle, so the next call is a second opening and not a continuation of
        // the first.
        Frames(2);
        c.open();
        Frames(8);
        EXPECT_TRUE(obsolete->IsIdle()) << "the next opening shows nothing";
        c.close();
        Frames(2);
    }
    // Both lookups succeeded at the start, so the tips are now gone from home and not merely
    // silent.
    EXPECT_EQ(gametest::Only<game::hud::MailBoxTutorial>(), nullptr);
    EXPECT_EQ(gametest::Only<game::hud::NextDayMiniTutorial>(), nullptr);
}

}  // namespace hometutorialtest
