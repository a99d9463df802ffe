// The all-quest window of the shipped home HUD, driven through its buttons,
// tab toggles and the game's events: which tab, quest kind and quest each
// caller opens and what the bus hears; the Quest tab's reset to the story
// quests; the Note tab before and after the first note; the quest-complete
// popup; the close button; one listener per button however often the views
// are enabled; and views and controllers that let go when destroyed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/core/events/NotificationSetEvent.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/locations/pickups/NotePickedUpEvent.h"
#include "game/progression/quests/QuestManager.h"
#include "game/progression/raiders/RaiderQuests.h"
#include "game/progression/tutorial/allquests/AllQuestWindowsController.h"
#include "game/progression/tutorial/allquests/NoteController.h"
#include "game/progression/tutorial/allquests/QuestUIWindowController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/ui/events/EventData.h"
#include "screens/hud/allquests/AllQuestWindowUIController.h"
#include "screens/hud/allquests/OpenAllQuestUIController.h"
#include "screens/hud/allquests/QuestCompleteUIController.h"
#include "screens/hud/allquests/TaskTabView.h"
#include "screens/hud/allquests/ToggleNoteUIController.h"
#include "screens/hud/allquests/ToggleQuestUIController.h"
#include "screens/hud/allquests/ToggleTaskUIController.h"
#include "screens/hud/questbar/QuestBarController.h"
#include "screens/hud/quests/QuestWindowController.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "tests/screens/inventory/Level02Game.h"
#include "ui/events/UiEventRecords.h"
#include "ui/windows/WindowEvents.h"

namespace allquesttest {

// What the window and its tabs told the bus, in order.
class Heard : public platform::Object {
    HF_TYPE_BODY(Heard)
public:
    // Tests clear this right before the step they judge. Comparing the whole vector then checks
    // order and absence of extras, while Has only asks whether a line is present.
    std::vector<std::string> events;
    // Called once, at the end of SetUp, so nothing from booting and reaching home is recorded.
    void Listen(framework::EventManager& bus) {
        bus.Subscribe<game::events::NamedData>(this, &Heard::OnNamed);
        bus.Subscribe<game::WindowOpenedEvent>(this, &Heard::OnOpened);
        bus.Subscribe<game::WindowEvent>(this, &Heard::OnClosed);
        bus.Subscribe<game::NotificationSetEvent>(this, &Heard::OnBadge);
    }
    // Matches a whole line exactly, and ignores its position and how often it was heard.
    bool Has(const std::string& event) const {
        return std::find(events.begin(), events.end(), event) != events.end();
    }

private:
    void OnNamed(const game::events::NamedData& e) { events.push_back("named " + e.Name); }
    void OnOpened(const game::WindowOpenedEvent& e) { events.push_back("opened " + e.WindowId); }
    // The colon and value are added only when there is a value: an empty one gives "screen_closed
    // Quest", a value x would give "screen_closed Quest:x". A test that expects the short form
    // therefore also checks that no value was sent.
    void OnClosed(const game::WindowEvent& e) {
        events.push_back(e.TriggerName() + " " + e.WindowId + (e.TriggerValue().empty() ? "" : ":" + e.TriggerValue()));
    }
    // Badges of other types are dropped, so they cannot upset the tests that compare the whole
    // list.
    void OnBadge(const game::NotificationSetEvent& e) {
        if (e.Type == game::NotificationType::NewQuest) events.push_back("badge NewQuest " + std::to_string(e.Value));
    }
};
HF_TYPE(Heard, "Tests.Screens.AllQuests.Heard", HF_BASES(platform::Object))

// What the Note tab's controller raised.
class NoteLog : public platform::Object {
    HF_TYPE_BODY(NoteLog)
public:
    // One entry per call, holding the note count passed along, so comparing with {1} checks both a
    // single opening and a count of one.
    std::vector<std::int32_t> opened;
    int closed = 0;
    void OnOpen(std::int32_t count) { opened.push_back(count); }
    void OnClose() { ++closed; }
};
HF_TYPE(NoteLog, "Tests.Screens.AllQuests.NoteLog", HF_BASES(platform::Object))

namespace {

using game::AllQuestWindowType;
using game::QuestStatus;
using game::QuestType;
using game::hud::AllQuestWindowUIController;
using game::hud::MainToggleView;
using game::hud::QuestWindowController;

class AllQuestWindowHome : public ::testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body but still run TearDown, so TearDown may
    // rely only on members that exist without a successful boot, such as run.log.
    void SetUp() override {
        ASSERT_TRUE(gametest::ReachHome(run));
        window = gametest::Only<AllQuestWindowUIController>();
        questWindow = gametest::Only<QuestWindowController>();
        hudButton = gametest::Only<game::hud::OpenAllQuestUIController>();
        popup = gametest::Only<game::hud::QuestCompleteUIController>();
        ASSERT_NE(window, nullptr);
        ASSERT_NE(questWindow, nullptr);
        ASSERT_NE(hudButton, nullptr);
        ASSERT_NE(popup, nullptr);
        // The tests call through Controller() and Notes() without checking for null, so both must
        // exist before any body runs.
        ASSERT_NE(Controller(), nullptr);
        ASSERT_NE(Notes(), nullptr);
        heard.Listen(*game::GameCore::Instance()->Bus());
    }
    // The log covers the whole run, boot included, so an error logged at any point fails the test
    // even when its own expectations hold.
    void TearDown() override { gametest::ExpectNoErrors(run.log); }

    void Step(int frames = 1) { run.Engine().StepFrames(frames); }
    // The click goes straight to the button's handler, with no search for what lies under the
    // pointer. The check for an active button stands in for that, since a player could not press a
    // hidden one. A failed ASSERT leaves only this helper, and the test body carries on.
    static void Tap(platform::Button* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->GetGameObject().ActiveInHierarchy()) << button->GetGameObject().Name();
        platform::PointerEventData click;
        button->OnPointerClick(click);
    }
    // Clicks the toggle instead of setting its value, so a tab changes by the same handler a
    // player's press would use.
    static void Tap(MainToggleView& tab) {
        ASSERT_TRUE(tab.toggle->GetGameObject().ActiveInHierarchy()) << tab.toggle->GetGameObject().Name();
        platform::PointerEventData click;
        tab.toggle->OnPointerClick(click);
    }
    // Looked up on each call and not kept in a member, because one test destroys the controllers
    // and then expects null here.
    static game::QuestUIWindowController* Controller() { return game::QuestUIWindowController::Instance(); }
    static game::NoteController* Notes() { return game::NoteController::Controller(); }
    static game::QuestManager& Quests() { return *game::GameCore::Instance()->FindManager<game::QuestManager>(); }
    template <class T>
    static T& Toggle() {
        T* toggle = gametest::Only<T>();
        // ASSERT macros need a function returning void, so a missing toggle is reported by an
        // exception, which gtest turns into a test failure.
        if (!toggle) throw std::runtime_error("no toggle");
        return *toggle;
    }
    game::hud::TaskTabView& TaskTab() const { return *gametest::Only<game::hud::TaskTabView>(); }
    static bool Shown(const platform::Component* component) {
        return component && component->GetGameObject().ActiveInHierarchy();
    }
    static bool Shown(const platform::GameObject* object) { return object && object->ActiveInHierarchy(); }
    bool WindowShown() const { return window->IsActive(); }
    // Which tab toggles are on, in the window's order.
    std::string TabsOn() const {
        // One digit per tab: "010" means only the Task tab is on. Two tabs on at once would read
        // "110" and fail the comparison, which a check of a single toggle would miss.
        std::string on;
        for (const auto& tab : window->toggles) on += tab->toggle->IsOn() ? "1" : "0";
        return on;
    }
    // Keeps the manager's order of visible quests and takes only QuestEntity objects in progress.
    // Tests index into the result, so they first assert that it holds at least two.
    std::vector<game::QuestEntity*> Running() const {
        std::vector<game::QuestEntity*> running;
        for (game::IQuestEntity* quest : Quests().VisibleQuests())
            if (auto* entity = dynamic_cast<game::QuestEntity*>(quest); entity && entity->Status() == QuestStatus::InProgress)
                running.push_back(entity);
        return running;
    }

    // The order of these members matters: run is built from data.Path(), so the folder must come
    // first. Destruction runs backwards, so heard goes before the game, and the game before its
    // folder.
    platform::testing::TemporaryFolder data;
    gametest::BootedGame run{data.Path()};
    AllQuestWindowUIController* window = nullptr;
    QuestWindowController* questWindow = nullptr;
    game::hud::OpenAllQuestUIController* hudButton = nullptr;
    game::hud::QuestCompleteUIController* popup = nullptr;
    Heard heard;
};

TEST_F(AllQuestWindowHome, EachCallerOpensItsTabKindAndQuest) {
    ASSERT_FALSE(WindowShown());
    const std::vector<game::QuestEntity*> running = Running();
    ASSERT_GE(running.size(), 2u);
    const std::int64_t second = running[1]->Id();
    struct Case {
        const char* trigger;
        std::function<void()> call;
        const char* tabsOn;  // Quest, Task, Note
        QuestType kind;
        // Empty means the controller must hold no quest id, so an id left over from the case
        // before makes the check fail.
        std::optional<std::int64_t> quest;
        std::vector<std::string> events;  // each in what the bus heard
    };
    // The cases share one game and their order is part of the test. The daily tile expects Raiders
    // because the radio ran just before it, and the undefined kind hears the daily window close
    // because it comes straight after the tile. Moving or inserting a case can break its
    // neighbours' expectations.
    const std::vector<Case> cases = {
        {"the HUD's quest button", [&] { Tap(hudButton->button.Get()); }, "100", QuestType::MainPlot, std::nullopt,
         {"badge NewQuest 0", "named Quest", "opened Quest"}},
        {"the quest bar's open button", [] { Tap(gametest::Only<game::hud::QuestBarController>()->openButton.Get()); },
         "100", QuestType::MainPlot, std::nullopt, {"badge NewQuest 0", "opened Quest"}},
        {"a quest bar entry", [&] { Controller()->ShowQuest(QuestType::MainPlot, second); }, "100", QuestType::MainPlot,
         second, {"badge NewQuest 0"}},
        {"the raiders' radio", [] { game::RaiderQuests::Current().ShowQuest(); }, "100", QuestType::Raiders, std::nullopt,
         {"badge NewQuest 0"}},
        // The Task tab leaves the quest kind as the radio's request left it.
        {"the HUD's daily tile", [] { Controller()->OpenDailyQuests(); }, "010", QuestType::Raiders, std::nullopt,
         {"opened DailyQuestWindow"}},
        // Kinds the quest window has no tab for open the story quests.
        {"an undefined kind", [] { Controller()->ShowQuest(QuestType::Undefined); }, "100", QuestType::MainPlot,
         std::nullopt, {"badge NewQuest 0"}},
        {"the daily kind", [] { Controller()->ShowQuest(QuestType::Daily, 7); }, "100", QuestType::MainPlot, 7, {}},
        {"the trader kind", [] { Controller()->ShowQuest(QuestType::Trader); }, "100", QuestType::MainPlot,
         std::nullopt, {}},
    };
    for (const Case& c : cases) {
        // Without this, an event from an earlier case would satisfy Has for this one.
        heard.events.clear();
        c.call();
        Step();
        EXPECT_TRUE(WindowShown()) << c.trigger;
        EXPECT_EQ(TabsOn(), c.tabsOn) << c.trigger;
        EXPECT_EQ(Controller()->ActiveCategory(), c.kind) << c.trigger;
        // Kind and id are checked apart because they can part ways: the daily kind asked with 7
        // falls back to MainPlot, yet 7 stays as the quest id.
        EXPECT_EQ(Controller()->QuestId(), c.quest) << c.trigger;
        // The first digit is the Quest tab. "100" expects the quest window open and the Task tab's
        // content hidden, "010" the reverse.
        const bool questTab = c.tabsOn[0] == '1';
        EXPECT_EQ(questWindow->IsOpen(), questTab) << c.trigger;
        EXPECT_EQ(Shown(TaskTab().targetObject.Get()), !questTab) << c.trigger;
        // The kind shown by the quest window is compared only while that window is open. For the
        // daily tile it is closed, and only the controller's kind is checked.
        if (questTab) {
            EXPECT_EQ(questWindow->CurrentKind(), c.kind) << c.trigger;
        }
        for (const std::string& event : c.events) EXPECT_TRUE(heard.Has(event)) << c.trigger << ": " << event;
        if (questTab) {
            EXPECT_FALSE(heard.Has("opened DailyQuestWindow")) << c.trigger;
            // The Task tab closes only after the daily tile opened it.
            EXPECT_EQ(heard.Has("screen_closed DailyQuestWindow"), c.trigger == std::string("an undefined kind"))
                << c.trigger;
        }
        // An empty optional never equals a value, so cases without a quest skip this block.
        if (c.quest == second) {
            ASSERT_NE(questWindow->Selected(), nullptr);
            EXPECT_EQ(questWindow->Selected()->Id(), second) << "the asked quest is selected in the list";
        }
        // Each case must open the window itself. Left open, it would let a caller that does
        // nothing pass the WindowShown check.
        Tap(window->closeButton.Get());
    }
    // The raiders' radio selected their tab in the quest window.
    game::RaiderQuests::Current().ShowQuest();
    // The last case of the loop left the story quests selected, so Raiders here can only come from
    // the call above.
    EXPECT_EQ(questWindow->CurrentKind(), QuestType::Raiders);
}

TEST_F(AllQuestWindowHome, TheQuestTabResetsTheRaidersToTheStoryQuests) {
    // Starts from a kind other than the story quests, since otherwise the reset could not be told
    // from nothing happening.
    game::RaiderQuests::Current().ShowQuest();
    ASSERT_EQ(Controller()->ActiveCategory(), QuestType::Raiders);
    ASSERT_EQ(TabsOn(), "100");
    // The Quest tab is on already: the player comes back to it from the Task tab.
    Tap(Toggle<game::hud::ToggleTaskUIController>());
    EXPECT_EQ(TabsOn(), "010");
    EXPECT_FALSE(questWindow->IsOpen());
    EXPECT_TRUE(Shown(TaskTab().targetObject.Get()));
    EXPECT_TRUE(heard.Has("opened DailyQuestWindow"));
    // Drops what the radio and the Task tab caused, so the exact comparison at the end covers the
    // return to the Quest tab alone.
    heard.events.clear();
    Tap(Toggle<game::hud::ToggleQuestUIController>());
    EXPECT_EQ(TabsOn(), "100");
    EXPECT_EQ(Controller()->ActiveCategory(), QuestType::MainPlot);
    EXPECT_EQ(Controller()->QuestId(), std::nullopt);
    EXPECT_TRUE(questWindow->IsOpen());
    EXPECT_EQ(questWindow->CurrentKind(), QuestType::MainPlot);
    EXPECT_FALSE(Shown(TaskTab().targetObject.Get()));
    // The whole list is compared: the daily window closes before the badge is cleared, and
    // switching tabs does not announce "opened Quest" as the HUD button does.
    EXPECT_EQ(heard.events, (std::vector<std::string>{"screen_closed DailyQuestWindow", "badge NewQuest 0"}));
}

TEST_F(AllQuestWindowHome, TheNoteTabComesWithTheFirstNote) {
    auto& note = Toggle<game::hud::ToggleNoteUIController>();
    NoteLog log;
    Notes()->OnOpenWindow.Add(platform::Delegate<void(std::int32_t)>(&log, &NoteLog::OnOpen));
    Notes()->OnCloseWindow.Add(platform::Delegate<void()>(&log, &NoteLog::OnClose));

    // The starting count has to be zero, so that the one read after the pickup can only come from
    // that event.
    ASSERT_EQ(Notes()->CountNote(), 0);
    Tap(hudButton->button.Get());
    EXPECT_FALSE(Shown(note.toggle.Get())) << "no note found yet";
    EXPECT_TRUE(log.opened.empty());
    // Closed again so that the window showing further down proves the pickup opened it.
    Tap(window->closeButton.Get());

    // The letter pickup announces the note; the window opens on the Note tab.
    game::GameCore::Instance()->Bus()->Publish(game::NotePickedUpEvent());
    // No frame is stepped after publishing: count, stored value, window and tab must all have
    // changed by the time Publish returns.
    EXPECT_EQ(Notes()->CountNote(), 1);
    // The fallback is 0, so reading 1 shows that the count was really stored.
    EXPECT_EQ(game::PrefsStore::GetInt("NotesCounter", 0), 1);
    EXPECT_TRUE(WindowShown());
    EXPECT_TRUE(Shown(note.toggle.Get()));
    EXPECT_EQ(TabsOn(), "001");
    EXPECT_FALSE(questWindow->IsOpen());
    EXPECT_EQ(log.opened, (std::vector<std::int32_t>{1}));

    // Leaving the Note tab closes the journal.
    const int closedBefore = log.closed;
    Tap(Toggle<game::hud::ToggleQuestUIController>());
    // Measured against the count just before the tap, because the earlier steps of this test may
    // have raised closes of their own.
    EXPECT_EQ(log.closed, closedBefore + 1);
    EXPECT_EQ(TabsOn(), "100");
    // The log is local while the note controller lives on, so both delegates are taken off before
    // it goes out of scope. They are built again from the same object and method to name the ones
    // added above.
    Notes()->OnOpenWindow.Remove(platform::Delegate<void(std::int32_t)>(&log, &NoteLog::OnOpen));
    Notes()->OnCloseWindow.Remove(platform::Delegate<void()>(&log, &NoteLog::OnClose));
}

TEST_F(AllQuestWindowHome, TheCloseButtonHidesTheWindowAndKeepsTheTabs) {
    // Raiders is set first so that a close which wrongly reset the kind to the story quests would
    // show up below.
    game::RaiderQuests::Current().ShowQuest();
    heard.events.clear();
    Tap(window->closeButton.Get());
    EXPECT_FALSE(WindowShown());
    EXPECT_FALSE(questWindow->IsOpen());
    // Exactly one event, and none for the daily window, since the Task tab was not open.
    EXPECT_EQ(heard.events, (std::vector<std::string>{"screen_closed Quest"}));
    EXPECT_EQ(TabsOn(), "100");
    EXPECT_EQ(Controller()->ActiveCategory(), QuestType::Raiders);
}

TEST_F(AllQuestWindowHome, APopupPlaysOnlyForAQuestWhoseRowAsksAndItsTapOpensThatQuest) {
    // Two running quests are needed: one finishes with the flag off as the control, the other with
    // it on.
    std::vector<game::QuestEntity*> running = Running();
    ASSERT_GE(running.size(), 2u);
    game::QuestEntity* plain = running[0];
    game::QuestEntity* flagged = running[1];
    ASSERT_FALSE(plain->Data().isNeedShowMiniPopup) << "no shipped quest asks for the popup";
    // Changed in memory: the shipped rows all leave the popup out.
    const_cast<game::QuestData&>(flagged->Data()).isNeedShowMiniPopup = true;
    // Taken before either quest finishes, so that a listener the popup leaves behind shows as a
    // higher count afterwards.
    const std::size_t plainListeners = plain->OnTaskProgressChanged.Count();
    const std::size_t flaggedListeners = flagged->OnTaskProgressChanged.Count();

    plain->OnTaskDone();
    Step();
    EXPECT_FALSE(popup->IsActive());
    // A quest that does not ask must leave nothing remembered either, or a later tap could open
    // the wrong one.
    EXPECT_EQ(popup->RememberedKind(), std::nullopt);

    flagged->OnTaskDone();
    // The rest depends on one finished task completing the quest. If it were still in progress, a
    // missing popup would say nothing about the popup.
    ASSERT_EQ(flagged->Status(), QuestStatus::Completed);
    Step();
    EXPECT_TRUE(popup->IsActive());
    EXPECT_TRUE(popup->animator->GetCurrentAnimatorStateInfo(0).IsName("QuestComplete"));
    EXPECT_EQ(popup->RememberedKind(), QuestType::MainPlot);
    EXPECT_EQ(popup->RememberedId(), flagged->Id());
    EXPECT_FALSE(popup->titleText->GetText().empty());
    // The popup's quest info let go of the quest again.
    EXPECT_EQ(flagged->OnTaskProgressChanged.Count(), flaggedListeners);
    EXPECT_EQ(plain->OnTaskProgressChanged.Count(), plainListeners);

    // Tap insists on an active button, so this has to happen while the popup is still playing,
    // before the wait for its end.
    Tap(popup->button.Get());
    EXPECT_TRUE(WindowShown());
    EXPECT_EQ(Controller()->ActiveCategory(), QuestType::MainPlot);
    EXPECT_EQ(Controller()->QuestId(), flagged->Id());
    ASSERT_NE(questWindow->Selected(), nullptr);
    EXPECT_EQ(questWindow->Selected()->Id(), flagged->Id());
    // The animation's end hides it.
    EXPECT_TRUE(run.Engine().RunUntil([&] { return !popup->IsActive(); }, 400));
}

TEST_F(AllQuestWindowHome, AThousandRepaintsLeaveTheQuestsListenersAsTheyWere) {
    auto* bar = gametest::Only<game::hud::QuestBarController>();
    ASSERT_NE(bar, nullptr);
    // One repaint comes before the counting, so listeners that the bar holds while painted are
    // already part of the baseline.
    bar->Repaint();
    std::vector<std::size_t> before;
    const std::vector<game::QuestEntity*> running = Running();
    for (game::QuestEntity* quest : running) before.push_back(quest->OnTaskProgressChanged.Count());
    // A listener left behind on each repaint would put a quest's count 1000 above its baseline,
    // far too much to be mistaken for anything else.
    for (int i = 0; i < 1000; ++i) bar->Repaint();
    for (std::size_t i = 0; i < running.size(); ++i)
        EXPECT_EQ(running[i]->OnTaskProgressChanged.Count(), before[i]) << running[i]->Id();
}

TEST_F(AllQuestWindowHome, EachButtonAndToggleHasOneListenerAfterEnableCycles) {
    // The baseline is taken with the window open, the same state in which each round of the loop
    // ends.
    Tap(hudButton->button.Get());
    std::vector<MainToggleView*> tabs;
    for (const auto& tab : window->toggles) tabs.push_back(tab.Get());
    std::vector<int> toggleBefore;
    for (MainToggleView* tab : tabs) toggleBefore.push_back(tab->toggle->onValueChanged.RuntimeListenerCount());
    const int hudBefore = hudButton->button->onClick.RuntimeListenerCount();
    const int closeBefore = window->closeButton->onClick.RuntimeListenerCount();
    const int popupBefore = popup->button->onClick.RuntimeListenerCount();
    // The controller's own open event is counted too, since a view could add itself twice there
    // while its button still looks right.
    const std::size_t openBefore = Controller()->AllQuestWindows()->OnOpenWindow.Count();
    for (int i = 0; i < 5; ++i) {
        // The element type is spelled out because the three pointers have different types and need
        // a common base.
        for (platform::Behaviour* view : std::vector<platform::Behaviour*>{window, hudButton, popup}) {
            view->SetEnabled(false);
            view->SetEnabled(true);
        }
        // The tab views are not in the list above; closing and reopening the window is the cycle
        // they get. One extra listener per round would leave a count five higher.
        Tap(window->closeButton.Get());
        Tap(hudButton->button.Get());
    }
    for (std::size_t i = 0; i < tabs.size(); ++i)
        EXPECT_EQ(tabs[i]->toggle->onValueChanged.RuntimeListenerCount(), toggleBefore[i]) << i;
    EXPECT_EQ(hudButton->button->onClick.RuntimeListenerCount(), hudBefore);
    EXPECT_EQ(window->closeButton->onClick.RuntimeListenerCount(), closeBefore);
    EXPECT_EQ(popup->button->onClick.RuntimeListenerCount(), popupBefore);
    EXPECT_EQ(Controller()->AllQuestWindows()->OnOpenWindow.Count(), openBefore);
}

TEST_F(AllQuestWindowHome, DestroyedViewsAndControllersLetGo) {
    // The HUD button goes while its button stays.
    platform::Button* button = hudButton->button.Get();
    // Read through the button pointer kept above, since hudButton must not be used once it is
    // destroyed. Exactly one listener should go, which leaves anyone else's in place.
    const int listeners = button->onClick.RuntimeListenerCount();
    platform::DestroyImmediate(*hudButton);
    EXPECT_EQ(button->onClick.RuntimeListenerCount(), listeners - 1);

    // The controllers go: nothing reaches them any more.
    platform::DestroyImmediate(*Controller());
    platform::DestroyImmediate(*Notes());
    // From here on Controller() and Notes() return null, so the rest of the test must not call
    // through them.
    EXPECT_EQ(game::QuestUIWindowController::Instance(), nullptr);
    EXPECT_EQ(game::NoteController::Controller(), nullptr);
    // The pickup and the radio each open the window in the tests above, so the window staying
    // hidden shows that their route ran through the destroyed controllers.
    game::GameCore::Instance()->Bus()->Publish(game::NotePickedUpEvent());
    game::RaiderQuests::Current().ShowQuest();
    Step();
    EXPECT_FALSE(WindowShown());
}

// Stands outside the fixture because SetUp goes to the home location, while this test needs the
// forest. It boots its own game, with the folder again declared before the run that uses it.
TEST(AllQuestWindowForest, TheForestHudOpensTheWindowAndItsTabs) {
    platform::testing::TemporaryFolder data;
    gametest::BootedGame run{data.Path()};
    ASSERT_TRUE(inventorytest::EnterLevel02(run));
    auto* window = gametest::Only<AllQuestWindowUIController>();
    auto* questWindow = gametest::Only<QuestWindowController>();
    auto* hud = gametest::Only<game::hud::OpenAllQuestUIController>();
    auto* task = gametest::Only<game::hud::ToggleTaskUIController>();
    ASSERT_TRUE(window && questWindow && hud && task);
    // One event object serves all three clicks, which go to the handlers directly and without the
    // active check that Tap makes.
    platform::PointerEventData click;
    hud->button->OnPointerClick(click);
    EXPECT_TRUE(window->IsActive());
    EXPECT_TRUE(questWindow->IsOpen());
    task->toggle->OnPointerClick(click);
    EXPECT_FALSE(questWindow->IsOpen());
    EXPECT_TRUE(gametest::Only<game::hud::TaskTabView>()->IsActive());
    window->closeButton->OnPointerClick(click);
    EXPECT_FALSE(window->IsActive());
    // Plain TEST has no TearDown, so the log is checked by hand as the last step.
    gametest::ExpectNoErrors(run.log);
}

}  // namespace
}  // namespace allquesttest
