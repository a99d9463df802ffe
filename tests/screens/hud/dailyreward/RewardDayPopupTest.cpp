// The home's reward-day popup and daily hints as shipped: the popup names the
// bag or the mail and its button leads there, once per press with the latest
// claim's action; the hints wait for the daily reward window, the chest map's
// hint plays once and is recorded, then the quest button's tip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/core/events/TutorialHighlightEvents.h"
#include "game/core/state/TutorialManager.h"
#include "game/loot/mail/MailBoxStateController.h"
#include "game/progression/chesthunting/ChestHuntingManager.h"
#include "game/progression/dailyreward/DailyRewardController.h"
#include "game/progression/dailyreward/DailyRewardEvents.h"
#include "platform/engine/GameObject.h"
#include "platform/localization/Localize.h"
#include "platform/localization/LocalizationParamsManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/events/EventData.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "screens/hud/dailyreward/DailyHintPanel.h"
#include "screens/hud/dailyreward/DailyRewardDayCell.h"
#include "screens/hud/dailyreward/DailyRewardWindow.h"
#include "screens/hud/tutorial/HudMiniTutorialExecutors.h"
#include "platform/ui/RectTransform.h"
#include "platform/engine/ObjectApi.h"
#include "screens/hud/dailyreward/RewardDayPopup.h"
#include "ui/windows/WindowEvents.h"
#include "screens/hud/meta/CoreControllers.h"
#include "tests/game/ShippedHome.h"

namespace rewarddaypopuptest {

// Runs the shipped home and checks the popup shown for a claimed day and the panel that plays the
// daily hints. The popup fixture finds the popup and its controllers and counts mail box openings;
// its test shows a day, taps and lets frames pass. The hints fixture builds on it and uses this
// log to record the tutorial requests on the bus, which is how a played hint becomes visible to
// the tests. They publish the window events themselves, settle, then read the log, and they end a
// hint by calling its callback.
class HintLog : public platform::Object {
    HF_TYPE_BODY(HintLog)
public:
    std::vector<game::ShowMiniTutorialEvent> requests;
    void OnRequest(const game::ShowMiniTutorialEvent& e) { requests.push_back(e); }
};
HF_TYPE(HintLog, "Tests.DailyReward.HintLog", HF_BASES(platform::Object), .module = "Tests")

namespace {

using game::hud::DailyHintPanel;
using game::hud::RewardDayPopup;

void Tap(platform::Button& button) {
    platform::PointerEventData click;
    button.OnPointerClick(click);
}

class RewardDayPopupTest : public gametest::ShippedHome {
protected:
    void SetUp() override {
        ShippedHome::SetUp();
        popup = gametest::Only<RewardDayPopup>();
        daily = game::hud::CoreController<game::DailyRewardController>();
        mailBox = game::hud::CoreController<game::MailBoxStateController>();
        ASSERT_TRUE(popup && daily && mailBox);
        // The popup test takes the first day, and front() needs a list that isn't empty.
        ASSERT_FALSE(daily->Days().empty());
        opened = mailBox->OnMailBoxOpen.Connect([this] { ++mailOpened; });
    }
    // Gives the popup's jump out and the panel's reactions time to finish before state is read.
    void Settle() { game_->Engine().StepFrames(60); }

    // These three are borrowed from the running home; the fixture doesn't own them.
    RewardDayPopup* popup = nullptr;
    game::DailyRewardController* daily = nullptr;
    game::MailBoxStateController* mailBox = nullptr;
    // Held as a member so that the connection lasts through the test body.
    platform::Connection opened;
    // A count and not a flag, so that one opening can be told from two.
    int mailOpened = 0;
};

TEST_F(RewardDayPopupTest, NamesTheBagOrTheMailAndEachPressActsOnceWithTheLatestClaim) {
    const game::DailyRewardDayState& day = daily->Days().front();
    struct Case {
        bool mailBox;
        platform::Sprite* sprite;
        std::string title, message;
    };
    // The expected values are read from the popup's own fields, so the test checks which set is
    // chosen and keeps passing when the content's sprites or terms change.
    const Case cases[] = {
        {false, popup->inventorySprite, popup->inventoryTitleTerm, popup->inventoryMessageTerm},
        {true, popup->mailBoxSprite, popup->mailBoxTitleTerm, popup->mailBoxMessageTerm},
    };
    for (const Case& c : cases) {
        popup->Show(day, c.mailBox);
        EXPECT_TRUE(popup->popup->ActiveSelf()) << c.mailBox;
        if (auto* group = popup->cell->GetGameObject().GetComponent<platform::CanvasGroup>()) {
            EXPECT_FLOAT_EQ(group->Alpha(), 1.0f) << "the claimed day shows fully";
        }
        EXPECT_EQ(popup->image->sprite, c.sprite) << c.mailBox;
        EXPECT_EQ(popup->title->GetTerm(), c.title) << c.mailBox;
        EXPECT_EQ(popup->message->GetTerm(), c.message) << c.mailBox;
        // A day's reward may have no item, and then there is no name to fill in.
        if (day.Reward.Item) {
            EXPECT_TRUE(popup->itemName->GetParameterValue(RewardDayPopup::kItemNameParameter).has_value());
        }
        Tap(*popup->closeButton);
        Settle();
        EXPECT_FALSE(popup->IsShown());
        EXPECT_FALSE(popup->popup->ActiveSelf()) << "hidden after its jump out";
    }
    EXPECT_EQ(mailOpened, 0) << "closing does not lead to the mail";

    // Two claims: the buttons hold the second's action only, and act once a press.
    popup->Show(day, false);
    popup->Show(day, true);
    Tap(*popup->actionButton);
    EXPECT_EQ(mailOpened, 1) << "the latest claim's action, once";
    // Read before settling: the popup counts as closed from the press itself, while its object is
    // hidden only after the jump out.
    EXPECT_FALSE(popup->IsShown());
    // Still no Settle since the press, so these taps come before the popup has had any frames to
    // jump out, when a second press could most easily act again.
    Tap(*popup->actionButton);
    Tap(*popup->closeButton);
    Settle();
    EXPECT_EQ(mailOpened, 1) << "a closed popup's buttons do nothing";
}

class DailyHintsTest : public RewardDayPopupTest {
protected:
    void SetUp() override {
        RewardDayPopupTest::SetUp();
        // The base SetUp has to come first, because the bus is reached through the running game's
        // core.
        bus = game::GameCore::Instance()->Bus();
        bus->Subscribe<game::ShowMiniTutorialEvent>(&log, &HintLog::OnRequest);
    }
    void TearDown() override {
        // Done before the base tears down, while the bus pointer taken in SetUp is still good.
        bus->Unsubscribe<game::ShowMiniTutorialEvent>(&log, &HintLog::OnRequest);
        RewardDayPopupTest::TearDown();
    }
    // The home's own panel, once the home tutorial is over (its script plays
    // the home's tips until then).
    void MakePanel() {
        // Until the home tutorial is complete the panel holds its hints back, so a test that
        // expects one has to pass through here first.
        game::GameCore::Instance()->GetTutorialManager()->CompleteHomeTutorial();
        platform::GameObject* host = platform::GameObject::Find("DailyHints");
        panel = host ? host->GetComponent<DailyHintPanel>() : nullptr;
        ASSERT_NE(panel, nullptr);
    }
    // Counts the requests whose first target is the panel's map hint target. Requests with no
    // targets are passed over, and `panel` must be set before the call because it is read for the
    // comparison.
    std::size_t MapHints() const {
        std::size_t count = 0;
        for (const auto& r : log.requests)
            if (r.targets && !r.targets->empty() && (*r.targets)[0].Get() == panel->mapHintTarget.Get()) ++count;
        return count;
    }
    DailyHintPanel* panel = nullptr;
    framework::EventManager* bus = nullptr;
    HintLog log;
};

TEST_F(DailyHintsTest, NothingPlaysWhileTheDailyWindowIsOpenThenTheDueHintPlaysOnce) {
    auto* window = gametest::Only<game::hud::DailyRewardWindow>();
    ASSERT_NE(window, nullptr);
    window->Open();
    Settle();
    ASSERT_TRUE(window->IsOpen());
    // Dropped before the panel is released, so that requests made while the home started or the
    // window opened don't count as hints.
    log.requests.clear();
    MakePanel();
    game::ChestHuntingManager* hunting = game::GameCore::Instance()->GetChestHuntingManager();
    // Which hints are due depends on the state of the home, so it is read before anything plays
    // and the later checks follow it. A missing hunting manager makes mapDue false, which also
    // guards the use of `hunting` further down.
    const bool mapDue = hunting && hunting->IsMapTutorialAvailable();
    const bool tipDue = !game::GameCore::Instance()->GetTutorialManager()->IsQuestButtonTutorialCompleted();
    ASSERT_TRUE(mapDue || tipDue) << "a home past its tutorial has a hint to give";
    ASSERT_NE(panel->mapHintTarget.Get(), nullptr);
    ASSERT_NE(panel->questButtonTip.Get(), nullptr);
    Settle();
    // At least one hint is due and frames have passed, so the open window is what holds it back.
    EXPECT_TRUE(log.requests.empty()) << "nothing over the open daily window";
    EXPECT_FALSE(panel->IsShowing());

    window->Close();
    Settle();
    // Published by hand, so the check doesn't depend on Close announcing it.
    bus->Publish(game::DailyRewardWindowClosedEvent(false));
    Settle();
    ASSERT_FALSE(log.requests.empty()) << "the due hint plays once the window is closed";
    EXPECT_EQ(MapHints(), mapDue ? 1u : 0u) << "the map hint comes first while it is due";
    EXPECT_TRUE(panel->IsShowing());
    const std::size_t played = log.requests.size();
    // The first hint hasn't been completed yet, so another closing event must not add a request.
    bus->Publish(game::DailyRewardWindowClosedEvent(false));
    Settle();
    EXPECT_EQ(log.requests.size(), played) << "one hint at a time";
    // Stands in for the player finishing the hint: the callback ends it on the panel and, for the
    // map hint, records it as done. Requests without a callback are skipped.
    for (auto& r : log.requests)
        if (r.onCompletedCallback) r.onCompletedCallback();
    EXPECT_FALSE(panel->IsShowing());
    if (mapDue) {
        EXPECT_FALSE(hunting->IsMapTutorialAvailable()) << "recorded, never again";
    }
    // The next close plays what is still due (the quest button's tip), never the map hint again.
    log.requests.clear();
    bus->Publish(game::DailyRewardWindowClosedEvent(false));
    Settle();
    EXPECT_EQ(MapHints(), 0u) << "the map hint plays once";
    // Puts into the test report which case ran, since a pass alone doesn't tell whether the map
    // hint was due.
    RecordProperty("mapHintWasDue", mapDue ? "yes" : "no");
}

// On a first visit the home tutorial's script owns the home's tips: the shipped
// panel plays neither hint at the start, nor when a window or the daily window closes.
TEST_F(DailyHintsTest, TheHomesPanelWaitsOutTheHomeTutorial) {
    // The test needs a home whose tutorial is still open. That is why it looks the panel up
    // itself: MakePanel would complete the tutorial.
    ASSERT_FALSE(game::GameCore::Instance()->GetTutorialManager()->IsHomeTutorialCompleted());
    platform::GameObject* host = platform::GameObject::Find("DailyHints");
    ASSERT_NE(host, nullptr);
    panel = host->GetComponent<DailyHintPanel>();
    ASSERT_NE(panel, nullptr);
    // Both targets must be present, or the silence checked below could come from a hint with
    // nothing to point at.
    ASSERT_NE(panel->mapHintTarget.Get(), nullptr) << "the home's map button";
    ASSERT_NE(panel->questButtonTip.Get(), nullptr) << "the quest badge's tip";
    Settle();
    EXPECT_FALSE(panel->IsShowing());
    bus->Publish(game::WindowEvent("Inventory"));
    bus->Publish(game::DailyRewardWindowClosedEvent(false));
    Settle();
    EXPECT_FALSE(panel->IsShowing());
    EXPECT_EQ(MapHints(), 0u);
}

}  // namespace
}  // namespace rewarddaypopuptest
