// The tabbed developer panel of the shipped home in a developer's run: one tab
// per page, a tab's click leaves exactly its page shown; each save plays the
// indicator, and a save during it starts it again from the beginning. The
// panel's tools: the language switch, the clock buttons, and the daily-quest
// and windows pages, whose buttons do nothing in this build.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/core/ArchitectureCore.h"
#include "framework/state/StateManager.h"
#include "game/core/developer/DeveloperMode.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerTimeController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/localization/LocalizationManager.h"
#include "game/progression/dailyquests/DailyQuestController.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "screens/developer/DebugDailyQuestTimerPanel.h"
#include "screens/developer/DebugLanguageSwitch.h"
#include "screens/developer/DebugMainUIController.h"
#include "screens/developer/DebugTimeButton.h"
#include "screens/developer/DebugToggleView.h"
#include "screens/developer/DebugUIController.h"
#include "screens/developer/DebugWindowsPanel.h"
#include "framework/controllers/ControllersManager.h"
#include "ui/general/UiControllersLocator.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace gametest {
namespace {

using game::developer::DebugMainUIController;

// Boots the whole shipped game for each test and finds its developer panel. Tests drive the panel
// by invoking the buttons' click events, so layout and pointer handling play no part.
class DeveloperPanel : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ReachHome(run));
        panel = Only<DebugMainUIController>();
        ASSERT_NE(panel, nullptr) << "the home places the tabbed developer panel";
    }
    void TearDown() override {
        // The switch is set through a static call and is not tied to one booted game, so it is put
        // back to off for the next test.
        game::developer::DebugLanguageSwitch::SetOn(false);
        // Runs after every test in this fixture, so a click that logs an error fails its test even
        // when no other check notices.
        ExpectNoErrors(run.log);
    }

    std::vector<std::string> ShownPages() const {
        std::vector<std::string> shown;
        for (const auto& page : panel->pages)
            if (page.Get()->GetGameObject().ActiveInHierarchy()) shown.push_back(page.Get()->GetGameObject().Name());
        return shown;
    }
    // Tabs and pages share their index: clicking tab 1 is expected to show page 1.
    void Click(std::size_t tab) { panel->Tabs()[tab].Get()->button.Get()->onClick.Invoke(); }
    void Save() { ASSERT_TRUE(framework::ArchitectureCore::Instance()->GetStateManager()->SaveAll()); }
    // Runs 20 frames of 0.05 s for each second; adding 0.5 rounds the count to the nearest frame,
    // so 1.5 s gives 30 frames and float error cannot drop one.
    void Seconds(float seconds) { run.Engine().StepFrames(static_cast<int>(seconds * 20 + 0.5f), 0.05f); }
    platform::Image& Ring() { return *panel->saveFill.Get(); }
    float Words() { return panel->saveText.Get()->GetColor().a; }

    // The order of these members matters. Developer mode and the data folder have to exist before
    // the game boots, and since members are destroyed in reverse, the game is gone before the
    // folder and the mode are.
    game::ScopedDeveloperMode developer{true};
    platform::testing::TemporaryFolder data;
    BootedGame run{data.Path()};
    DebugMainUIController* panel = nullptr;
};

TEST_F(DeveloperPanel, OneTabPerPageAndAClickLeavesExactlyItsPageShown) {
    ASSERT_EQ(panel->Tabs().size(), panel->pages.size());
    ASSERT_GE(panel->Tabs().size(), 2u);
    for (std::size_t i = 0; i < panel->Tabs().size(); ++i) {
        const auto* tab = panel->Tabs()[i].Get();
        // The tabs are expected to carry the template's plain name, with no suffix; the page's
        // name goes into the label instead.
        EXPECT_EQ(tab->GetGameObject().Name(), panel->tabTemplate.Get()->GetGameObject().Name());
        EXPECT_EQ(tab->Name.Get()->GetText(), panel->pages[i].Get()->GetGameObject().Name());
        EXPECT_TRUE(tab->GetGameObject().ActiveInHierarchy());
        EXPECT_EQ(tab->GetGameObject().GetTransform().Parent(), panel->tabParent.Get()) << "on the tab bar";
    }
    EXPECT_FALSE(panel->panel.Get()->ActiveSelf()) << "the pages area starts hidden";

    // Goes forward, back and forward, then clicks the same tab twice, so a page that toggled away
    // on a second click would be caught. The first click also has to open the hidden pages area,
    // or no page would count as shown.
    for (std::size_t tab : {std::size_t{1}, std::size_t{0}, std::size_t{1}, std::size_t{1}}) {
        Click(tab);
        EXPECT_EQ(ShownPages(), std::vector<std::string>{panel->pages[tab].Get()->GetGameObject().Name()})
            << "after a click on tab " << tab;
    }
}

// The later checks are timed from the second save: 1 s after it the ring is filling, 2 s after it
// the ring is emptying, and 3.5 s after it everything is transparent.
TEST_F(DeveloperPanel, EachSavePlaysTheIndicatorAndASaveDuringItStartsItAgain) {
    Save();
    // Read straight after the save, before a frame has run, so the zeros are the animation's
    // starting values.
    EXPECT_FLOAT_EQ(Ring().FillAmount(), 0);
    EXPECT_FLOAT_EQ(Words(), 0);
    Seconds(1.0f);
    EXPECT_GT(Ring().FillAmount(), 0.3f);
    EXPECT_TRUE(Ring().fillClockwise);
    EXPECT_GT(Words(), 0.3f);

    Save();  // one second into the animation
    EXPECT_FLOAT_EQ(Ring().FillAmount(), 0) << "the second save starts the ring again";
    EXPECT_FLOAT_EQ(Words(), 0);
    EXPECT_FLOAT_EQ(Ring().GetColor().a, 0);
    Seconds(1.0f);
    // Left running, the first animation would now be emptying counter-clockwise.
    EXPECT_TRUE(Ring().fillClockwise);
    EXPECT_GT(Ring().FillAmount(), 0.3f);
    // The upper limit matters as much as the lower one: a ring that is already full would not be
    // restarting from empty.
    EXPECT_LT(Ring().FillAmount(), 1.0f) << "still filling, a second after the restart";
    Seconds(1.0f);
    EXPECT_FALSE(Ring().fillClockwise) << "past half way it empties counter-clockwise";
    Seconds(1.5f);
    EXPECT_FLOAT_EQ(Ring().FillAmount(), 0);
    EXPECT_FLOAT_EQ(Ring().GetColor().a, 0);
    EXPECT_FLOAT_EQ(Words(), 0) << "the indicator ends out of sight";
}

// The label names what the next press will do: while the switch is on it reads "Disable". The
// third press shows that the flip also works from Russian back to English.
TEST_F(DeveloperPanel, TheLanguageSwitchFlipsBetweenEnglishAndRussian) {
    platform::Button& press = *Only<game::developer::DebugLanguageSwitch>()->button.Get();
    platform::Text& label = *Only<game::developer::DebugLanguageSwitch>()->label.Get();
    Click(0);
    EXPECT_EQ(label.GetText(), "Activate");
    struct Step {
        const char* label;
        const char* language;
    };
    for (const Step& step : {Step{"Disable", "English"}, Step{"Activate", "Русский"}, Step{"Disable", "English"}}) {
        press.onClick.Invoke();
        EXPECT_EQ(label.GetText(), step.label);
        EXPECT_EQ(platform::LocalizationManager::CurrentLanguage(), step.language);
    }
}

// The time of day is a fraction of one day, so an hour is 1/24. From 23.5/24, one hour more gives
// 24.5/24, which has to come out as 0.5/24.
TEST_F(DeveloperPanel, TheClockButtonsMoveTheTimeOfDayOnAcrossMidnight) {
    game::GameManagerTimeController& clock = *game::GameManager::Instance()->TimeController();
    struct Case {
        float start;
        int hours, minutes;
        float expected;
    };
    const Case cases[] = {
        {0.25f, 1, 0, 0.25f + 1.0f / 24},
        {0.5f, 0, 30, 0.5f + 0.5f / 24},
        {23.5f / 24, 1, 0, 0.5f / 24},  // past midnight the day starts again
    };
    for (const Case& c : cases) {
        clock.SetCurrentTimeOfDay(c.start);
        game::developer::DebugTimeButton::AddTime(c.hours, c.minutes);
        // The tolerance of 1e-4 of a day is under 9 seconds, far below the half hour that is the
        // smallest step tested.
        EXPECT_NEAR(clock.CurrentTimeOfDay(), c.expected, 1e-4f) << c.start << " + " << c.hours << "h" << c.minutes;
    }
    Click(1);
    // The cases above left the clock just past midnight, so it is set again before the button is
    // tried.
    clock.SetCurrentTimeOfDay(0.25f);
    // AddTime was tested directly above; this covers the button's own wiring. Exactly one button
    // may match: with none the clock would stay at 0.25, and with two it would gain 2/24.
    for (auto* button : platform::FindObjectsOfType<game::developer::DebugTimeButton>())  // the shipped "+1 h"
        if (button->hours == 1 && button->minutes == 0) button->button.Get()->onClick.Invoke();
    EXPECT_NEAR(clock.CurrentTimeOfDay(), 0.25f + 1.0f / 24, 1e-4f);
}

// The pages are found by name, so the test does not depend on their order in the panel.
TEST_F(DeveloperPanel, TheDailyQuestPageIsBoundToItsControllerAndTheWindowsPagesButtonsDoNothing) {
    auto* quests = Only<game::developer::DebugDailyQuestTimerPanel>();
    auto* windows = Only<game::developer::DebugWindowsPanel>();
    ASSERT_NE(quests, nullptr);
    ASSERT_NE(windows, nullptr);
    std::vector<std::string> names;
    for (const auto& page : panel->pages) names.push_back(page.Get()->GetGameObject().Name());
    EXPECT_NE(std::find(names.begin(), names.end(), "DailyQuests"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "Windows"), names.end());

    for (std::size_t tab = 0; tab < panel->pages.size(); ++tab)
        if (names[tab] == "DailyQuests") Click(tab);
    ASSERT_TRUE(quests->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(quests->Controller(), game::general::UiControllersLocator::Instance()
                                        ->ControllersManager()
                                        ->Get<game::DailyQuestController>());
    // Needed beside the comparison above, because two null pointers would compare equal.
    EXPECT_NE(quests->Controller(), nullptr);
    // No result is checked here; an error logged by the press would still fail the test in
    // TearDown.
    quests->skipButton.Get()->onClick.Invoke();

    for (std::size_t tab = 0; tab < panel->pages.size(); ++tab)
        if (names[tab] == "Windows") Click(tab);
    ASSERT_TRUE(windows->GetGameObject().ActiveInHierarchy());
    EXPECT_NE(windows->Mechanisms(), nullptr) << "the home's mechanism collection is located";
    ASSERT_EQ(windows->buttons.size(), 3u);
    for (const auto& button : windows->buttons) button.Get()->onClick.Invoke();
    // Two frames give a delayed reaction to the presses time to show before the page is checked
    // again.
    run.Engine().StepFrames(2);
    EXPECT_TRUE(windows->GetGameObject().ActiveInHierarchy()) << "a press leaves the page as it was";
}

}  // namespace
}  // namespace gametest
