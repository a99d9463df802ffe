// The quest bar of the shipped home HUD, driven through its buttons and the
// quest manager's events: the order of its entries (completed first, then the
// running quests by priority, highest first), the number of entries, one
// listener per button however often it is enabled, the toggle and open
// buttons, the panel's slide stages and the shadow's state; and the same bar
// on the forest's HUD.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/progression/quests/IQuestInfo.h"
#include "game/progression/quests/QuestManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/ui/events/EventData.h"
#include "screens/hud/questbar/QuestBarController.h"
#include "screens/hud/questbar/ShadowController.h"
#include "screens/hud/questbar/ShowController.h"
#include "screens/hud/quests/QuestWindowController.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "tests/screens/inventory/Level02Game.h"
#include "ui/events/UiEventRecords.h"
#include "ui/windows/WindowEvents.h"

namespace questbartest {

// What the bar told the bus.
class Heard : public platform::Object {
    HF_TYPE_BODY(Heard)
public:
    std::vector<std::string> named;
    std::vector<std::string> windows;
    // SetUp calls this only once home is reached, so events sent while the game boots are not
    // recorded and tests can compare the whole lists.
    void Listen(framework::EventManager& bus) {
        bus.Subscribe<game::events::NamedData>(this, &Heard::OnNamed);
        bus.Subscribe<game::WindowOpenedEvent>(this, &Heard::OnWindow);
    }

private:
    // A name with data becomes "HUDQuestButton:hide", and one without data stays a bare "Quest".
    // The cast is unchecked, so it holds only for events whose Data is empty or points to a
    // std::string.
    void OnNamed(const game::events::NamedData& e) {
        const auto* text = static_cast<const std::string*>(e.Data.get());
        named.push_back(e.Name + (text ? ":" + *text : ""));
    }
    void OnWindow(const game::WindowOpenedEvent& e) { windows.push_back(e.WindowId); }
};
HF_TYPE(Heard, "Tests.Screens.QuestBar.Heard", HF_BASES(platform::Object))

namespace {

using game::QuestStatus;
using game::hud::QuestBarController;
using game::hud::ShadowController;
using game::hud::ShowController;

// Each test boots the game into its own temporary folder, goes to the home scene and works on the
// one quest bar found there. Because TearDown checks the log, an error logged anywhere in the run
// fails the test even if all its own checks passed.
class QuestBarHome : public ::testing::Test {
protected:
    // A fatal assertion here keeps the test body from running, so tests may use bar without
    // checking it again.
    void SetUp() override {
        ASSERT_TRUE(gametest::ReachHome(run));
        bar = gametest::Only<QuestBarController>();
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(bar->GetGameObject().ActiveInHierarchy());
        heard.Listen(*game::GameCore::Instance()->Bus());
    }
    void TearDown() override { gametest::ExpectNoErrors(run.log); }

    void Step(int frames = 1) { run.Engine().StepFrames(frames); }
    // The click takes the pointer's path through the button instead of invoking onClick. A failed
    // assertion leaves only this helper, and the calling test goes on, though it is marked as
    // failed.
    static void Tap(platform::Button* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->GetGameObject().ActiveInHierarchy()) << button->GetGameObject().Name();
        platform::PointerEventData click;
        button->OnPointerClick(click);
    }
    static game::QuestManager& Quests() { return *game::GameCore::Instance()->FindManager<game::QuestManager>(); }
    // The ids come in display order, leaving out entries that are null, inactive or without a
    // quest. The bar is a parameter because one test also reads a second, instantiated bar.
    static std::vector<std::int64_t> ShownIds(const QuestBarController& shown) {
        std::vector<std::int64_t> ids;
        for (const auto& entry : shown.Entries())
            if (entry && entry->GetGameObject().ActiveInHierarchy() && entry->Quest()) ids.push_back(entry->Quest()->Id());
        return ids;
    }
    // The quests keep the order of VisibleQuests, which the priority test uses as the expected
    // order for ties. The cast drops quests that are not QuestEntity, since the tests need its
    // Data and OnTaskDone.
    static std::vector<game::QuestEntity*> Running() {
        std::vector<game::QuestEntity*> running;
        for (game::IQuestEntity* quest : Quests().VisibleQuests())
            if (auto* entity = dynamic_cast<game::QuestEntity*>(quest); entity && entity->Status() == QuestStatus::InProgress)
                running.push_back(entity);
        return running;
    }
    // A quest's priority, changed in memory: the shipped quests run at 1 to 3.
    static void SetPriority(game::QuestEntity& quest, std::int32_t priority) {
        // Data is read-only to callers, so the cast is what allows the write. Nothing announces
        // the change, so tests call Repaint afterwards.
        const_cast<game::QuestData&>(quest.Data()).priority = priority;
    }

    // The order of these members matters: the game takes the folder's path when it is built and is
    // destroyed before the folder is.
    platform::testing::TemporaryFolder data;
    gametest::BootedGame run{data.Path()};
    QuestBarController* bar = nullptr;
    Heard heard;
};

TEST_F(QuestBarHome, TheRunningQuestsAreListedHighestPriorityFirst) {
    const std::vector<game::QuestEntity*> running = Running();
    ASSERT_GE(running.size(), 2u) << "a new game runs several story quests at home";
    ASSERT_EQ(bar->Entries().size(), 3u);

    // Equal priorities keep the manager's order; 5 before 1 whatever the order.
    for (game::QuestEntity* quest : running) SetPriority(*quest, 1);
    bar->Repaint();
    std::vector<std::int64_t> managerOrder;
    for (game::QuestEntity* quest : running) managerOrder.push_back(quest->Id());
    // The bar has three entries, so five running quests are cut to the first three, while two stay
    // two and the list is never padded.
    managerOrder.resize(std::min<std::size_t>(managerOrder.size(), 3));
    EXPECT_EQ(ShownIds(*bar), managerOrder);

    // The last quest goes to 5 while the others stay at 1, so it must jump to the front, even if
    // it had no entry before.
    SetPriority(*running.back(), 5);
    bar->Repaint();
    ASSERT_FALSE(ShownIds(*bar).empty());
    EXPECT_EQ(ShownIds(*bar).front(), running.back()->Id());
    EXPECT_EQ(ShownIds(*bar).size(), std::min<std::size_t>(running.size(), 3));
}

TEST_F(QuestBarHome, CompletedQuestsTakeTheEntriesFirst) {
    std::vector<game::QuestEntity*> running = Running();
    // Three are needed so that two still run after one is completed, which the bar of one entry
    // below depends on.
    ASSERT_GE(running.size(), 3u);
    // The last running quest that waits to be handed in once done.
    const auto waits = std::find_if(running.rbegin(), running.rend(),
                                    [](const game::QuestEntity* quest) { return !quest->Data().IsAutoCollect(); });
    // This guards the dereference that follows, as a search that finds nothing returns rend.
    ASSERT_NE(waits, running.rend());
    game::QuestEntity* done = *waits;
    done->OnTaskDone();  // as its task reports; the completion repaints the bar
    ASSERT_EQ(done->Status(), QuestStatus::Completed);
    ASSERT_FALSE(ShownIds(*bar).empty());
    EXPECT_EQ(ShownIds(*bar).front(), done->Id());

    // A bar of one entry over one completed and two running quests shows the completed one only.
    platform::GameObject& shipped = bar->GetGameObject();
    // The shipped bar is switched off before it is copied, so the copy starts inactive too. That
    // leaves time to set entriesCount before activation builds the entries.
    shipped.SetActive(false);
    QuestBarController& one = platform::Instantiate(*bar, shipped.GetTransform().Parent());
    one.entriesCount = 1;
    one.GetGameObject().SetActive(true);
    ASSERT_EQ(one.Entries().size(), 1u);
    EXPECT_EQ(ShownIds(one), (std::vector<std::int64_t>{done->Id()}));
}

TEST_F(QuestBarHome, EachButtonKeepsOneListenerThroughEnableCycles) {
    platform::Button* toggle = bar->toggleButton.Get();
    platform::Button* open = bar->openButton.Get();
    ASSERT_NE(toggle, nullptr);
    ASSERT_NE(open, nullptr);
    // The counts are compared with their values after boot and not with 1, because other listeners
    // may sit on the same buttons.
    const int toggleBefore = toggle->onClick.RuntimeListenerCount();
    const int openBefore = open->onClick.RuntimeListenerCount();
    // Each round goes through both ways of enabling, the component's own flag and the object's
    // activity. A listener added without being removed would raise the count by six over the three
    // rounds.
    for (int i = 0; i < 3; ++i) {
        bar->SetEnabled(false);
        bar->SetEnabled(true);
        bar->GetGameObject().SetActive(false);
        bar->GetGameObject().SetActive(true);
    }
    EXPECT_EQ(toggle->onClick.RuntimeListenerCount(), toggleBefore);
    EXPECT_EQ(open->onClick.RuntimeListenerCount(), openBefore);

    // One tap, one toggle: the bar hides, then shows again.
    Tap(toggle);
    Step(2);
    EXPECT_FALSE(bar->IsShown());
    EXPECT_TRUE(bar->animator->GetCurrentAnimatorStateInfo(0).IsName(QuestBarController::kHideState));
    Tap(toggle);
    Step(2);
    EXPECT_TRUE(bar->IsShown());
    EXPECT_TRUE(bar->animator->GetCurrentAnimatorStateInfo(0).IsName(QuestBarController::kShowState));
    // The exact list shows that the enable cycles announced nothing and each tap announced one
    // change. With a doubled listener, one tap would toggle twice and leave the bar where it was.
    EXPECT_EQ(heard.named, (std::vector<std::string>{"HUDQuestButton:hide", "HUDQuestButton:show"}));
}

TEST_F(QuestBarHome, TheOpenButtonOpensTheStoryQuests) {
    auto* window = gametest::Only<game::hud::QuestWindowController>();
    ASSERT_NE(window, nullptr);
    // The window must start closed, or finding it open later would say nothing about the tap.
    ASSERT_FALSE(window->IsOpen());
    Tap(bar->openButton.Get());
    Step(2);
    EXPECT_TRUE(window->IsOpen());
    EXPECT_EQ(window->CurrentKind(), game::QuestType::MainPlot);
    EXPECT_EQ(heard.named, (std::vector<std::string>{"Quest"}));
    EXPECT_EQ(heard.windows, (std::vector<std::string>{"Quest"}));
}

// The slide: a show or hide called again stops only the first stage of the
// one before (the scale of a hide); a second stage already under way ends.
TEST_F(QuestBarHome, ASlideStoppedInItsFirstStageNeverReachesItsSecond) {
    auto* slide = bar->GetGameObject().GetComponent<ShowController>();
    ASSERT_NE(slide, nullptr);
    auto* rect = bar->GetGameObject().GetComponent<platform::RectTransform>();
    // Both ends are computed from the controller's base position and offsets, so the test follows
    // the shipped layout.
    const platform::Vector2 shown = slide->BasePosition() + slide->shownOffset;
    const platform::Vector2 hidden = slide->BasePosition() + slide->hiddenOffset;
    // If both ends had the same x, the position checks below could not tell a moved panel from a
    // resting one.
    ASSERT_NE(shown.x, hidden.x);

    struct Case {
        const char* name;
        int framesBeforeShow;    // into the hide
        bool reachesHiddenState; // the hide's second stage ran to its end
    };
    // Two frames into the hide the panel is still shrinking, so the show cancels the rest and the
    // hidden state never comes. Nine frames in, the move out is under way and runs to its end
    // before the panel finishes shown.
    const Case cases[] = {
        {"stopped while it shrinks", 2, false},
        {"stopped while it moves out", 9, true},
    };
    for (const Case& c : cases) {
        // Each case starts from the shown state, so the second does not inherit what the first
        // left behind.
        slide->Show(true);
        slide->Hide();
        Step(c.framesBeforeShow);
        slide->Show(false);
        // The hidden state may last only a moment, so it is looked for after each of the 40
        // frames. It counts as reached once the show button is both active and enabled.
        bool sawHidden = false;
        // This follows the smallest x reached. If it still equals the shown x at the end, the
        // panel never slid towards lower values.
        float lowest = rect->anchoredPosition.x;
        for (int i = 0; i < 40; ++i) {
            Step();
            lowest = std::min(lowest, rect->anchoredPosition.x);
            sawHidden = sawHidden || (slide->showButton->GetGameObject().ActiveSelf() && slide->showButton->Enabled());
        }
        EXPECT_EQ(sawHidden, c.reachesHiddenState) << c.name;
        if (!c.reachesHiddenState) {
            EXPECT_FLOAT_EQ(lowest, shown.x) << c.name << ": the panel never moved out";
        }
        // Either way the show ends shown.
        EXPECT_FLOAT_EQ(rect->anchoredPosition.x, shown.x) << c.name;
        EXPECT_TRUE(slide->hideButton->GetGameObject().ActiveSelf()) << c.name;
        EXPECT_TRUE(slide->hideButton->Enabled()) << c.name;
        EXPECT_FALSE(slide->showButton->GetGameObject().ActiveSelf()) << c.name;
        // The hide's first stage scales the panel down, so a show that interrupts it must also
        // restore the full height.
        EXPECT_FLOAT_EQ(slide->animatedObject->GetTransform().LocalScale().y, 1.0f) << c.name;
    }
}

TEST_F(QuestBarHome, TheSlideButtonsMoveTheBarOutAndBackIn) {
    auto* slide = bar->GetGameObject().GetComponent<ShowController>();
    ASSERT_NE(slide, nullptr);
    auto* rect = bar->GetGameObject().GetComponent<platform::RectTransform>();
    Tap(slide->hideButton.Get());
    Step(20);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, (slide->BasePosition() + slide->hiddenOffset).x);
    EXPECT_FALSE(slide->animatedObject->ActiveSelf());
    // Tap requires an active button, so this also checks that the finished hide brought the show
    // button up.
    Tap(slide->showButton.Get());
    Step(20);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, (slide->BasePosition() + slide->shownOffset).x);
    EXPECT_TRUE(slide->animatedObject->ActiveSelf());
}

TEST_F(QuestBarHome, TheShadowChangesOnlyForNewValues) {
    ShadowController* shadow = gametest::Only<ShadowController>();
    ASSERT_NE(shadow, nullptr);
    platform::Image& image = *shadow->shadow.Get();
    const platform::Color clear{0, 0, 0, 0}, white{1, 1, 1, 1};
    EXPECT_EQ(image.GetColor(), clear);

    struct Case {
        const char* name;
        bool canAppear, barShowed, force;
        platform::Color expected;
    };
    // The rows run in order on one shadow and each builds on the state the last one left, so they
    // cannot be reordered freely. Only both flags together give white, and a forced change must
    // apply at once, without a tween.
    const Case cases[] = {
        {"the stored values, forced", false, false, true, clear},
        {"both on, forced", true, true, true, white},
        {"the same again, forced", true, true, true, white},
        {"one off, forced", true, false, true, clear},
    };
    for (const Case& c : cases) {
        shadow->SetState(c.canAppear, c.barShowed, c.force);
        EXPECT_EQ(image.GetColor(), c.expected) << c.name;
        EXPECT_EQ(shadow->RunningTween(), nullptr) << c.name;
    }
    // Unchanged values leave a colour set by someone else alone.
    image.SetColor({0.5f, 0.5f, 0.5f, 0.5f});
    // The last row left the flags at true and false, so this call changes nothing. Even with
    // force, equal values must not repaint, and the grey stays.
    shadow->SetState(true, false, true);
    EXPECT_EQ(image.GetColor(), (platform::Color{0.5f, 0.5f, 0.5f, 0.5f}));

    // A new value without force fades over the fade time.
    shadow->SetIsBarShowed(true);
    // Only the second flag changes, from true and false to both true, so a tween must start from
    // the grey. Fifteen frames are enough for it to end at white.
    EXPECT_NE(shadow->RunningTween(), nullptr);
    Step(15);
    EXPECT_EQ(image.GetColor(), white);
}

}  // namespace
}  // namespace questbartest

namespace questbartest {
namespace {

// This test boots its own game because the fixture always stops at home. It therefore has no
// TearDown to lean on and checks the log itself at the end.
TEST(QuestBarForest, TheForestHudListsTheRunningQuestsAndOpensTheWindow) {
    platform::testing::TemporaryFolder data;
    gametest::BootedGame run{data.Path()};
    ASSERT_TRUE(inventorytest::EnterLevel02(run));
    auto* bar = gametest::Only<game::hud::QuestBarController>();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->container->ActiveInHierarchy());
    int shown = 0;
    // The condition covers the whole chain before the question mark, so a null or inactive entry
    // adds 0. The exact number is left open, since it depends on the quests running at that point.
    for (const auto& entry : bar->Entries()) shown += entry && entry->GetGameObject().ActiveInHierarchy() ? 1 : 0;
    EXPECT_GT(shown, 0);
    auto* window = gametest::Only<game::hud::QuestWindowController>();
    ASSERT_NE(window, nullptr);
    platform::PointerEventData click;
    bar->openButton->OnPointerClick(click);
    run.Engine().StepFrames(2);
    EXPECT_TRUE(window->IsOpen());
    gametest::ExpectNoErrors(run.log);
}

}  // namespace
}  // namespace questbartest
