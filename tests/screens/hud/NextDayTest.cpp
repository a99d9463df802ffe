// The Next Day views of the shipped home HUD, driven through a scripted state
// of the event (it never runs in play yet): the button and the panel follow
// inactive, waiting, ready and completed; the window slows time while open and
// grants the main reward once per opening; a resume recomputes the countdown;
// a reward without an icon shows the default one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/core/events/RewardEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/progression/nextday/NextDayData.h"
#include "game/progression/nextday/NextDayEvents.h"
#include "game/progression/nextday/NextDayManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/events/EventData.h"
#include "platform/ui/widgets/Button.h"
#include "screens/hud/TimerText.h"
#include "screens/hud/nextday/NextDayRewardButton.h"
#include "screens/hud/nextday/NextDayTimerButton.h"
#include "screens/hud/nextday/NextDayWindow.h"
#include "screens/hud/rewards/RewardIconCatalog.h"
#include "screens/hud/tooltips/ItemIconCountView.h"
#include "screens/hud/widgets/ClickRelay.h"
#include "screens/hud/widgets/PulseScale.h"
#include "platform/assets/Resources.h"
#include "services/time/TimeService.h"
#include "tests/game/ShippedHome.h"

namespace nextdaytest {

// Keeps what the bus delivers so it can be checked after the publishing call has returned: whole
// grants and step numbers in order of arrival, and a plain count of window closings.
class GrantLog : public platform::Object {
    HF_TYPE_BODY(GrantLog)
public:
    std::vector<game::RewardGrantEvent> grants;
    std::vector<std::int32_t> steps;
    int closed = 0;
    void OnGrant(const game::RewardGrantEvent& e) { grants.push_back(e); }
    void OnStep(const game::NextDayEventTutorial& e) { steps.push_back(e.Step); }
    void OnClosed(const game::NextDayGiftWindowClosedEvent&) { ++closed; }
};
HF_TYPE(GrantLog, "Tests.NextDay.GrantLog", HF_BASES(platform::Object), .module = "Tests")

namespace {

using NextDayState = game::INextDayState;
using game::hud::NextDayRewardButton;
using game::hud::NextDayTimerButton;
using game::hud::NextDayWindow;

class NextDayTest : public gametest::ShippedHome {
protected:
    void SetUp() override {
        // The base class brings the game up first; the manager, the views and the bus are all
        // taken from that running game.
        ShippedHome::SetUp();
        manager = game::GameCore::Instance()->FindManager<game::NextDayManager>();
        button = gametest::Only<NextDayTimerButton>();
        panel = gametest::Only<NextDayRewardButton>();
        window = gametest::Only<NextDayWindow>();
        ASSERT_TRUE(manager && button && panel && window);
        bus = game::GameCore::Instance()->Bus();
        bus->Subscribe<game::RewardGrantEvent>(&log, &GrantLog::OnGrant);
        bus->Subscribe<game::NextDayEventTutorial>(&log, &GrantLog::OnStep);
        bus->Subscribe<game::NextDayGiftWindowClosedEvent>(&log, &GrantLog::OnClosed);
    }
    void TearDown() override {
        // Done before the base class takes the game down, while the bus still exists, so that it
        // keeps no subscription to this fixture's log.
        bus->Unsubscribe<game::RewardGrantEvent>(&log, &GrantLog::OnGrant);
        bus->Unsubscribe<game::NextDayEventTutorial>(&log, &GrantLog::OnStep);
        bus->Unsubscribe<game::NextDayGiftWindowClosedEvent>(&log, &GrantLog::OnClosed);
        ShippedHome::TearDown();
    }
    // Turns hours from now into a time in milliseconds: 2 hours add 7,200,000. It starts from the
    // time service's clock, so the reward time and the expected countdown share one notion of now.
    static std::int64_t InHours(double hours) {
        return services::TimeService::NowMs() + static_cast<std::int64_t>(hours * 3600.0 * 1e3);
    }
    // False for an empty reference as well as for an object hidden by itself or by a parent, so a
    // check for hidden also passes when the object is gone.
    static bool Shown(const platform::WeakRef<platform::GameObject>& go) { return go && go->ActiveInHierarchy(); }
    // Calls the relay's handler directly with a default event, so the test does not depend on
    // where the button lies or what covers it.
    void Click(game::hud::ClickRelay& relay) {
        platform::PointerEventData click;
        relay.OnPointerClick(click);
    }

    game::NextDayManager* manager = nullptr;
    NextDayTimerButton* button = nullptr;
    NextDayRewardButton* panel = nullptr;
    NextDayWindow* window = nullptr;
    framework::EventManager* bus = nullptr;
    GrantLog log;
};

TEST_F(NextDayTest, TheButtonAndThePanelFollowTheEventsStates) {
    ASSERT_TRUE(services::TimeService::HasTime());
    EXPECT_FALSE(manager->State().IsActive) << "the event does not run in play";
    EXPECT_FALSE(button->GetGameObject().ActiveSelf());
    EXPECT_FALSE(panel->GetGameObject().ActiveSelf());
    EXPECT_FALSE(window->IsOpen());

    struct Case {
        const char* name;
        NextDayState state;
        bool buttonShown, panelShown, timerShown, readyShown, claimable, pulsing;
    };
    // The second flag of the state turns on for ready and the third for completed. In the
    // completed row both views are hidden, so its last three values are not read by the loop.
    const Case cases[] = {
        {"waiting", {true, false, false, InHours(2)}, true, true, true, false, false, false},
        {"ready", {true, true, false, InHours(2)}, true, true, false, true, true, true},
        {"completed", {true, true, true, InHours(2)}, false, false, false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        manager->Script(c.state);
        game_->Engine().StepFrames(1);
        EXPECT_EQ(button->GetGameObject().ActiveSelf(), c.buttonShown);
        EXPECT_EQ(panel->GetGameObject().ActiveSelf(), c.panelShown);
        // The parts of a view are checked only while the view itself is shown; once it is hidden,
        // what they hold does not matter.
        if (c.buttonShown) {
            EXPECT_EQ(Shown(button->timerObject), c.timerShown);
            EXPECT_EQ(Shown(button->readyObject), c.readyShown);
            EXPECT_EQ(button->pulse->Running(), c.pulsing);
        }
        if (c.panelShown) {
            EXPECT_EQ(panel->claimButton->Interactable(), c.claimable);
            EXPECT_EQ(Shown(panel->readyObject), c.readyShown);
            EXPECT_EQ(Shown(panel->waitingObject), !c.readyShown);
            for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(panel->iconViews[i]->GetGameObject().ActiveSelf()) << i;
            EXPECT_FALSE(panel->iconViews[0]->countLabel->GetGameObject().ActiveSelf()) << "one storage chest";
            EXPECT_EQ(panel->iconViews[1]->countLabel->text, "2") << "two ammo boxes";
        } else {
            // A hidden panel must not leave its pulse running.
            EXPECT_FALSE(panel->pulse->Running());
        }
        if (c.timerShown) {
            // The margin of 0.01 hours is 36 seconds, which covers the time that passes between
            // building the cases and reading the countdown.
            EXPECT_NEAR(button->timer->Remaining().TotalHours(), 2.0, 0.01);
        }
    }
    // Three states were scripted, yet only one step arrives, so ready and completed did not
    // announce the opening again.
    EXPECT_EQ(log.steps, (std::vector<std::int32_t>{1})) << "the window opened on the state change";
    // Closed so that the slowed time does not outlast the test.
    window->Close();
}

TEST_F(NextDayTest, ClosingTheWindowGrantsTheMainRewardOnceAndRestoresTime) {
    manager->Script({true, false, false, InHours(1)});
    // Checked without stepping a frame, so the window has to open within the Script call.
    ASSERT_TRUE(window->IsOpen());
    ASSERT_TRUE(window->window->ActiveSelf());
    const float slow = platform::Time::timeScale();
    EXPECT_LT(slow, 1.0f);
    // The fixed step shrinks with the time scale: at a scale of 0.5 it would be 0.015. Scaling
    // both together keeps the number of fixed steps per real second the same.
    EXPECT_FLOAT_EQ(platform::Time::fixedDeltaTime(), slow * 0.03f);

    // Three attempts to close, two by click and one by call. Only the first may grant the reward,
    // announce the closing and restore time.
    Click(*window->closeRelay);
    Click(*window->closeRelay);
    window->Close();
    EXPECT_FALSE(window->window->ActiveSelf());
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(platform::Time::fixedDeltaTime(), 0.03f);
    ASSERT_EQ(log.grants.size(), 1u) << "one grant per opening";
    EXPECT_EQ(log.grants[0].ItemName, 17);
    EXPECT_EQ(log.grants[0].Amount, 1);
    EXPECT_EQ(log.grants[0].Source, "Next Day");
    EXPECT_EQ(log.closed, 1);

    const auto& sections = game::GameManager::Instance()->Sections();
    // Searched for as an ISaveSection pointer, the type the sections are held by, because a base
    // pointer can differ from the window's own address.
    EXPECT_NE(std::find(sections.begin(), sections.end(), static_cast<game::ISaveSection*>(window)), sections.end())
        << "the window is one of the game manager's sections";
}

TEST_F(NextDayTest, TheClaimButtonGrantsEveryListedReward) {
    // A reward time of now together with the ready flag, which makes the claim button usable.
    manager->Script({true, true, false, InHours(0)});
    game_->Engine().StepFrames(1);
    window->Close();
    // Closing the window has just granted the main reward, so the log is emptied to leave only
    // what the claim button grants.
    log.grants.clear();
    panel->claimButton->onClick.Invoke();
    std::vector<std::pair<std::int32_t, std::int32_t>> granted;
    for (const auto& g : log.grants) {
        EXPECT_EQ(g.Source, "Next Day");
        granted.emplace_back(g.ItemName, g.Amount);
    }
    // Compared as a list, so the order, the amounts and the absence of any extra grant all count.
    // The window's main reward, 17, must not be among them.
    EXPECT_EQ(granted, (std::vector<std::pair<std::int32_t, std::int32_t>>{{35, 1}, {47, 2}, {127, 1}}));
}

TEST_F(NextDayTest, AResumeRecomputesTheCountdown) {
    manager->Script({true, false, false, InHours(3)});
    game_->Engine().StepFrames(1);
    window->Close();
    ASSERT_NEAR(panel->timer->Remaining().TotalHours(), 3.0, 0.01);
    // The reward time moved while the game was away.
    manager->Script({true, false, false, InHours(1)});
    // The state already says 1 hour while the timer still shows 3, so this proves that going into
    // the background does not recompute the countdown.
    button->OnApplicationPause(true);
    EXPECT_NEAR(button->timer->Remaining().TotalHours(), 3.0, 0.01) << "a pause changes nothing";
    // The button and the panel each hold their own timer, so each has to be told of the resume.
    button->OnApplicationPause(false);
    panel->OnApplicationPause(false);
    EXPECT_NEAR(button->timer->Remaining().TotalHours(), 1.0, 0.01);
    EXPECT_NEAR(panel->timer->Remaining().TotalHours(), 1.0, 0.01);
}

TEST_F(NextDayTest, ARewardWithoutAnIconShowsTheDefaultOneAndTheRestStillShow) {
    game::NextDayData data;
    // Four rewards for three views. The second has an id without an icon and sits in the middle,
    // so the check on the third view shows that the loop went on past it. The fourth, {47, 4},
    // finds no view.
    data.rewards = {{35, 1}, {987654, 2}, {127, 3}, {47, 4}};
    // The manager is given the address of a local variable, so data has to stay alive until the
    // null call at the end of the test.
    manager->SetData(&data);
    manager->Script({true, false, false, InHours(1)});
    game_->Engine().StepFrames(1);
    window->Close();
    const auto* catalog = platform::Resources::Load<game::hud::RewardIconCatalog>(game::hud::RewardIconCatalog::kResource);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(panel->iconViews[i]->GetGameObject().ActiveSelf()) << i;
    // The view stays visible with the catalogue's default picture, so the player still sees that
    // there is a reward.
    EXPECT_EQ(panel->iconViews[1]->icon->overrideSprite, catalog->DefaultIcon());
    EXPECT_EQ(panel->iconViews[2]->countLabel->text, "3") << "the reward after the unknown one";
    EXPECT_TRUE(game_->log.Contains("NO REWARD (987654) ICON IN DATABASE", platform::LogLevel::Warning));
    EXPECT_TRUE(game_->log.Contains("4 rewards and 3 icon views; the rest are left out", platform::LogLevel::Warning));
    // Takes the local data away from the manager before it goes out of scope; the game is still
    // running and is only taken down after the test body.
    manager->SetData(nullptr);
}

}  // namespace
}  // namespace nextdaytest
