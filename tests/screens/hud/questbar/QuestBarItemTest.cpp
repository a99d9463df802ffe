// The quest bar item, from its prefab, bound to the shipped home's story
// quests: its progress text, its height, binding while hidden or shown, the
// completion's check mark, and taps.
#include <gtest/gtest.h>

#include <string>

#include "game/core/GameCore.h"
#include "game/progression/quests/QuestManager.h"
#include "game/progression/tutorial/allquests/QuestUIWindowController.h"
#include "platform/assets/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Prefab.h"
#include "platform/ui/events/EventData.h"
#include "screens/hud/questbar/QuestBarController.h"
#include "screens/hud/questbar/QuestBarItemController.h"
#include "screens/hud/quests/QuestWindowController.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace {

using game::QuestEntity;
using game::QuestStatus;
using game::hud::QuestBarItemController;
using game::hud::QuestProcessView;

// Each test boots its own home on a fresh data folder. TearDown checks the log, so an error logged
// anywhere in a test fails it, even where the test body expects nothing about it.
class QuestBarItem : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gametest::ReachHome(run));
        auto* bar = gametest::Only<game::hud::QuestBarController>();
        ASSERT_NE(bar, nullptr);
        // Items are made under the bar's container, so whether that container is active decides
        // how a binding behaves; one test below switches it off for that reason.
        host = &bar->container->GetTransform();
    }
    void TearDown() override { gametest::ExpectNoErrors(run.log); }

    // The checks here are the non-fatal kind, because the fatal ones return without a value and
    // this method has to return a reference. Initialize runs before the item is handed out, so
    // callers can bind at once.
    QuestBarItemController& Make() {
        const auto* prefab = platform::Resources::Load<platform::Prefab>("Hud/QuestBarItem");
        EXPECT_NE(prefab, nullptr);
        platform::GameObject* made = platform::Instantiate(*prefab, host);
        auto* item = made ? made->GetComponent<QuestBarItemController>() : nullptr;
        EXPECT_NE(item, nullptr);
        item->Initialize();
        return *item;
    }
    void Step(int frames = 1) { run.Engine().StepFrames(frames); }
    static game::QuestManager& Quests() { return *game::GameCore::Instance()->FindManager<game::QuestManager>(); }
    // A running quest that counts to `count` and waits to be handed in.
    static QuestEntity* Running(std::int32_t count) {
        // The first match in the manager's order wins, and null comes back when no running quest
        // has that count. Quests that collect themselves are passed over, since the tests look for
        // the Completed state after the task is done.
        for (QuestEntity* quest : Quests().AllQuests())
            if (quest->Status() == QuestStatus::InProgress && quest->RequiredCount() == count && !quest->Data().IsAutoCollect())
                return quest;
        return nullptr;
    }
    static std::string Progress(const QuestBarItemController& item) { return item.ProcessView()->progress->text; }
    // A missing group reads as -1, which lies outside the range of alphas, so it fails a
    // comparison with 0 as well as one with 1 and cannot pass for a hidden view.
    static float Alpha(platform::CanvasGroup* group) { return group ? group->Alpha() : -1.0f; }

    platform::testing::TemporaryFolder data;
    // The game is built from the folder's path, so the folder must be declared first. Members are
    // destroyed in reverse order, which also keeps the folder until the game is gone.
    gametest::BootedGame run{data.Path()};
    platform::Transform* host = nullptr;
};

TEST_F(QuestBarItem, TheProgressCountsTheTaskUpToItsTarget) {
    QuestEntity* counted = Running(5);
    ASSERT_NE(counted, nullptr) << "a new game gathers five of something at home";
    QuestBarItemController& item = Make();
    item.Bind(counted, true);
    // The count is written straight into the task state, so the change event has to be raised by
    // hand before the item's text can be expected to follow.
    counted->MutableTaskState().Count = 2;
    counted->OnTaskProgressChanged.Invoke();
    EXPECT_EQ(Progress(item), "2/5");
    counted->OnTaskDone();
    EXPECT_EQ(counted->Status(), QuestStatus::Completed);
    EXPECT_EQ(Progress(item), "5/5");
}

// Every shipped quest counts; one without a count reads 0/1, then 1/1.
TEST(QuestBarItemProgress, TheTextByCountAndCompletion) {
    struct Case {
        bool countable;
        std::int32_t required, count;
        bool completed;
        const char* text;
    };
    // Completion outranks the count: 2 of 5 reads 5/5 once completed. Without a countable task
    // both numbers are ignored, so required 0 and count 3 read 0/1 and then 1/1.
    const Case cases[] = {
        {true, 5, 2, false, "2/5"},
        {true, 5, 2, true, "5/5"},
        {false, 0, 3, false, "0/1"},
        {false, 0, 3, true, "1/1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuestProcessView::ProgressText(c.countable, c.required, c.count, c.completed), c.text) << c.text;
}

TEST_F(QuestBarItem, AShortTitleTakesTheMinimumHeight) {
    QuestBarItemController& item = Make();
    item.Bind(Running(5), true);
    // No frame is stepped in this test, so the height is worked out by an explicit call before it
    // is read.
    item.Recalculate();
    EXPECT_FLOAT_EQ(item.RequiredHeight(), item.ProcessView()->height.MinHeight);
    // The equality above would also hold if both heights were zero; this line rules that out.
    EXPECT_GT(item.RequiredHeight(), 0.0f);
}

TEST_F(QuestBarItem, BindingWhileHiddenShowsAtOnceAndWhileShownGrowsIn) {
    QuestEntity* quest = Running(5);
    ASSERT_NE(quest, nullptr);
    struct Case {
        const char* name;
        bool hostActive;
    };
    // Both cases bind the same quest with the same false argument, so the state of the host is the
    // one difference between them.
    for (const Case& c : {Case{"inside an inactive bar", false}, Case{"inside a shown bar", true}}) {
        host->GetGameObject().SetActive(c.hostActive);
        QuestBarItemController& item = Make();
        item.Bind(quest, false);
        if (!c.hostActive) {
            // No frame passes between the binding and these checks: under an inactive host the
            // final alphas must already be set when Bind returns.
            EXPECT_FLOAT_EQ(Alpha(item.CanvasGroup()), 1.0f) << c.name;
            EXPECT_FLOAT_EQ(Alpha(item.ProcessView()->canvasGroup.Get()), 1.0f) << c.name;
            EXPECT_FLOAT_EQ(Alpha(item.completeView->canvasGroup.Get()), 0.0f) << c.name;
            EXPECT_FLOAT_EQ(Alpha(item.newQuestView->canvasGroup.Get()), 0.0f) << c.name;
        } else {
            EXPECT_FLOAT_EQ(Alpha(item.CanvasGroup()), 0.0f) << c.name << ": the first quest starts unseen";
            // Forty frames are enough for the item to reach full alpha and for its layout height
            // to arrive at the required height.
            Step(40);
            EXPECT_FLOAT_EQ(Alpha(item.CanvasGroup()), 1.0f) << c.name;
            EXPECT_FLOAT_EQ(item.LayoutElement()->minHeight, item.RequiredHeight()) << c.name;
            EXPECT_FLOAT_EQ(Alpha(item.ProcessView()->canvasGroup.Get()), 1.0f) << c.name;
            EXPECT_FLOAT_EQ(Alpha(item.newQuestView->canvasGroup.Get()), 0.0f) << c.name << ": the flash is over";
        }
        platform::Destroy(item.GetGameObject());
        // A frame passes after the destroy, before the next case makes its own item under the same
        // host.
        Step();
    }
}

TEST_F(QuestBarItem, ACompletionPlaysTheCheckMarkOnceAndHidingShrinksTheItemAway) {
    QuestEntity* quest = Running(5);
    ASSERT_NE(quest, nullptr);
    QuestBarItemController& item = Make();
    item.Bind(quest, false);
    Step(40);
    int shown = 0;
    // The connection is declared after the counter that its handler captures by reference, so the
    // counter outlives it.
    platform::Connection heard = item.CompletionShown.Connect([&shown](QuestBarItemController&) { ++shown; });
    quest->OnTaskDone();
    // Sixty frames leave room for a second announcement, which would raise the counter to 2 and
    // fail the check.
    Step(60);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(item.IsAvailable());
    EXPECT_EQ(item.ProcessView()->progress->color, item.ProcessView()->animation.CompletionColor);

    item.Hide(false);
    // Twenty frames finish the hiding: the object is inactive and its layout asks for no height
    // any more.
    Step(20);
    EXPECT_FALSE(item.GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(item.LayoutElement()->minHeight, 0.0f);
}

TEST_F(QuestBarItem, ATapOpensARunningQuestAndNotACompletedOne) {
    QuestEntity* quest = Running(5);
    ASSERT_NE(quest, nullptr);
    auto* window = gametest::Only<game::hud::QuestWindowController>();
    ASSERT_NE(window, nullptr);
    QuestBarItemController& item = Make();
    item.Bind(quest, true);
    platform::PointerEventData click;

    // The quest is completed after it was bound, so the tap has to go by the quest's present
    // status and not by the one it had at binding.
    quest->OnTaskDone();
    item.OnPointerClick(click);
    Step(2);
    EXPECT_FALSE(window->IsOpen()) << "a completed quest opens nothing";

    // The completed quest is no longer in progress, so this search passes it over and takes the
    // first other running one. Binding the same item again shows that a tap follows the latest
    // binding.
    QuestEntity* other = nullptr;
    for (QuestEntity* running : Quests().AllQuests())
        if (!other && running->Status() == QuestStatus::InProgress) other = running;
    ASSERT_NE(other, nullptr);
    item.Bind(other, true);
    item.OnPointerClick(click);
    Step(2);
    EXPECT_TRUE(window->IsOpen());
    EXPECT_EQ(game::QuestUIWindowController::Instance()->QuestId(), other->Id());
}

TEST_F(QuestBarItem, ADestroyedItemHearsNoMoreOfItsQuest) {
    QuestEntity* quest = Running(5);
    ASSERT_NE(quest, nullptr);
    QuestBarItemController& item = Make();
    item.Bind(quest, false);
    // Three frames are far fewer than the forty allowed elsewhere for growing in, so the item is
    // destroyed early in its appearance.
    Step(3);
    platform::Destroy(item.GetGameObject());
    Step();
    // Both signals reach a quest whose item is gone. Nothing is expected here directly; the test
    // passes if the calls and the sixty frames after them run through and TearDown finds no error
    // in the log.
    quest->OnTaskProgressChanged.Invoke();
    quest->OnTaskDone();
    Step(60);
}

}  // namespace
