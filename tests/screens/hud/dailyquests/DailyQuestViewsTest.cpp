// The daily quest window's pieces: the rows' progress and take button, the
// piecewise points bar, the marks along it, and collects that pay once.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/ObjectApi.h"
#include "screens/hud/dailyquests/DailyQuestPointsBar.h"
#include "tests/screens/hud/dailyquests/DailyQuestFixture.h"
#include "ui/general/TutorialPressReporter.h"
#include "ui/general/TutorialTargetMarker.h"

namespace dailyquesttest {
namespace {

using game::hud::DailyQuestItemView;
using game::hud::DailyQuestPointsBar;

// Checks the rows, the points bar and the marks on views that the fixture builds, with three
// quests and three rewards. A test makes a list or a track, feeds it from the controller, then
// advances quests or presses buttons and reads what is shown. The controller holds the state
// behind both views: points from quests taken in rows are what bring marks within reach. After a
// rebuild the tests step before counting children, so that removed objects have had time to go.
class DailyQuestViewsTest : public DailyQuestFixture {};

TEST_F(DailyQuestViewsTest, TheBarRunsPiecewiseBetweenMarksAndNeverFallsToNaN) {
    const float third = 1.0f / 3.0f;
    // The first entry, 0, is the bar's start, so four entries make three segments of a third each,
    // however many points each spans. For 35 points the first segment is full and the second is
    // (35 - 20) / (50 - 20) = half full: 1/3 + 1/6 = 0.5.
    const struct {
        std::vector<std::int32_t> required;
        std::int32_t points;
        float fill;
    } cases[] = {
        {{0, 20, 50, 100}, 35, 0.5f},              // halfway through the middle segment
        {{0, 20, 50, 100}, 0, 0.0f},
        {{0, 20, 50, 100}, 20, third},             // on a mark
        {{0, 20, 50, 100}, 50, 2 * third},
        {{0, 20, 50, 100}, 100, 1.0f},
        {{0, 20, 50, 100}, 250, 1.0f},             // beyond the last mark
        {{0, 20, 20, 50}, 19, 0.95f * third},      // equal marks: the bar steps over them
        {{0, 20, 20, 50}, 20, 2 * third},
        {{0, 50, 50}, 49, 0.49f},
        {{0, 50, 50}, 50, 1.0f},
        {{0, 0}, 0, 1.0f},
    };
    for (const auto& c : cases) {
        // Two equal entries make a segment of zero length, where interpolating would divide by
        // zero. With {0, 20, 20, 50}, 19 points give 19/20 of the first third, and 20 points jump
        // to 2/3, past the empty segment. With {0, 0} even zero points fill the bar.
        const float fill = DailyQuestPointsBar::FillOf(c.required, c.points);
        EXPECT_FALSE(std::isnan(fill)) << c.points;
        EXPECT_NEAR(fill, c.fill, 1e-5f) << "points " << c.points << " over " << c.required.size() << " entries";
    }
}

TEST_F(DailyQuestViewsTest, MarksSpreadEvenlyAndARebuildRemovesTheOldOnes) {
    game::hud::DailyQuestRewardTrack& track = MakeTrack();
    track.BuildRewards(controller->OrderedRewards());
    Step();
    platform::Transform& holder = track.pointsBar->marksHolder->GetGameObject().GetTransform();
    ASSERT_EQ(holder.ChildCount(), 3);
    // x = 800 / 3 * i + (100 - 400), y = the slider's y.
    const float xs[] = {-300 + 800.0f / 3, -300 + 1600.0f / 3, 500};
    for (int i = 0; i < 3; ++i) {
        const auto* rect = holder.GetChild(i)->GetGameObject().GetComponent<platform::RectTransform>();
        // Index 0 in the formula is the bar's start, so the loop's i stands for i + 1 there: about
        // -33.3, 233.3 and 500.
        EXPECT_NEAR(rect->anchoredPosition.x, xs[i], 1e-3f) << i;
        EXPECT_FLOAT_EQ(rect->anchoredPosition.y, -20);
    }
    // A weak reference turns null once its object is destroyed, so it shows that the rebuild
    // destroys the old mark and doesn't merely detach it.
    const platform::WeakRef<platform::GameObject> oldFirst(&holder.GetChild(0)->GetGameObject());
    track.BuildRewards(controller->OrderedRewards());
    Step();
    EXPECT_EQ(holder.ChildCount(), 3);
    EXPECT_EQ(oldFirst.Get(), nullptr);
    ASSERT_EQ(track.Marks().size(), 3u);
    ASSERT_NE(track.Marks().back().Get(), nullptr);
    ASSERT_NE(track.Marks().back()->lastPointsText.Get(), nullptr);
    // The last mark writes its points in a text of its own and hides the ordinary one; the other
    // marks use the ordinary text.
    EXPECT_TRUE(track.Marks().back()->isLast);
    EXPECT_EQ(track.Marks().back()->lastPointsText->GetText(), "70");
    EXPECT_FALSE(track.Marks().back()->pointsText->GetGameObject().ActiveSelf());
    EXPECT_EQ(track.Marks().front()->pointsText->GetText(), "20");
    auto* first = track.Marks().front()->takeButton.Get();
    // These checks read the second build, so the tutorial components have to be put on the new
    // first button after each rebuild.
    ASSERT_NE(first->GetGameObject().GetComponent<game::general::TutorialTargetMarker>(), nullptr);
    EXPECT_EQ(first->GetGameObject().GetComponent<game::general::TutorialTargetMarker>()->enumKey,
              game::general::ReferenceConstants::FirstRewardButton);
    EXPECT_NE(first->GetGameObject().GetComponent<game::general::TutorialPressReporter>(), nullptr);
}

TEST_F(DailyQuestViewsTest, ARowShowsProgressCappedAtTheTargetAndTakesOnlyWhenCompleted) {
    game::hud::DailyQuestListView& list = MakeList();
    list.ShowQuests(controller->DailyQuestEntities());
    ASSERT_EQ(list.Rows().size(), 3u);
    DailyQuestItemView& row = *list.Rows()[0].Get();
    game::DailyQuestEntity& quest = *controller->DailyQuestEntities()[0];
    EXPECT_EQ(row.pointsText->GetText(), "20");
    EXPECT_EQ(row.description->GetTerm(), "DailyQuests_Popup/DailyQuest_Description_1");
    // The target is 5. A count of 3 reads 3/5, while 9 still reads 5/5 and leaves the button
    // pressable.
    const struct {
        std::int32_t count;
        const char* shown;
        bool takeable;
    } steps[] = {{0, "0/5", false}, {3, "3/5", false}, {5, "5/5", true}, {9, "5/5", true}};
    for (const auto& s : steps) {
        Progress(quest, s.count);
        // There is no Step after the progress, so the row has to follow the quest's change at
        // once.
        EXPECT_EQ(row.progressText->GetText(), s.shown) << s.count;
        EXPECT_EQ(row.takeButton->Interactable(), s.takeable) << s.count;
        EXPECT_EQ(row.progressText->GetColor(), s.takeable ? row.completedColor : row.inProgressColor) << s.count;
        EXPECT_FALSE(row.collectedMark->ActiveSelf());
    }
    Tap(*row.takeButton.Get());
    EXPECT_TRUE(quest.IsCollected());
    // A collected quest has its button off, just like an unfinished one; the collected mark and
    // the completed colour tell them apart.
    EXPECT_FALSE(row.takeButton->Interactable());
    EXPECT_TRUE(row.collectedMark->ActiveSelf());
    EXPECT_EQ(row.progressText->GetColor(), row.completedColor);
}

TEST_F(DailyQuestViewsTest, ARebuiltListKeepsOnlyTheNewRowsAndMarksTheFirstTakeButton) {
    game::hud::DailyQuestListView& list = MakeList();
    list.ShowQuests(controller->DailyQuestEntities());
    const platform::WeakRef<platform::GameObject> old(&list.Rows()[0]->GetGameObject());
    // One quest replaces three, so any row left over would show in the counts.
    list.ShowQuests({controller->DailyQuestEntities()[1]});
    Step();
    EXPECT_EQ(old.Get(), nullptr);
    ASSERT_EQ(list.Rows().size(), 1u);
    EXPECT_EQ(list.content->GetGameObject().GetTransform().ChildCount(), 1);
    // The tutorial marker belongs to the first row of the current list, whichever quest it holds;
    // here that is the controller's second quest.
    const platform::GameObject& take = list.Rows()[0]->takeButton->GetGameObject();
    ASSERT_NE(take.GetComponent<game::general::TutorialTargetMarker>(), nullptr);
    EXPECT_EQ(take.GetComponent<game::general::TutorialTargetMarker>()->enumKey,
              game::general::ReferenceConstants::FirstTaskButton);
    // An empty set must clear the rows without needing a first button to mark.
    list.ShowQuests({});
    Step();
    EXPECT_TRUE(list.Rows().empty());
    EXPECT_EQ(list.content->GetGameObject().GetTransform().ChildCount(), 0);
}

TEST_F(DailyQuestViewsTest, AMarkShowsReadyThenCollectedOrJustItsPoints) {
    game::hud::DailyQuestRewardTrack& track = MakeTrack();
    track.BuildRewards(controller->OrderedRewards());
    game::hud::DailyQuestRewardMark& mark = *track.Marks()[0].Get();
    // Joins the names of all visible parts, so one comparison also catches a part that should be
    // hidden. "collectedpoints" means that the collected object and the points text show and the
    // ready object doesn't.
    const auto state = [&] {
        return std::string(mark.readyObject->ActiveSelf() ? "ready" : "") +
               (mark.collectedObject->ActiveSelf() ? "collected" : "") +
               (mark.pointsText->GetGameObject().ActiveSelf() ? "points" : "");
    };
    EXPECT_EQ(state(), "points");
    game::DailyQuestEntity& quest = *controller->DailyQuestEntities()[0];
    // A count of 5 completes this quest, and collecting it gives 20 points, just what the first
    // mark requires.
    Progress(quest, 5);
    quest.Collect();
    // The track is handed its progress here; the press on the mark below then has to update the
    // mark without another call.
    track.SetProgress(controller->OrderedRewards(), controller->Points());
    EXPECT_EQ(state(), "ready");
    EXPECT_NEAR(track.pointsBar->TargetValue(), 1.0f / 3, 1e-5f);
    Tap(*mark.takeButton.Get());
    EXPECT_EQ(state(), "collectedpoints");
    EXPECT_EQ(mark.icon->GetColor(), mark.collectedIconTint);
    EXPECT_EQ(mark.pointsText->GetColor(), mark.collectedTextColor);
}

// Presses on rows and marks, repeated and in any order, pay each quest and
// each mark once.
TEST_F(DailyQuestViewsTest, RepeatedPressesInAnyOrderCollectEachQuestAndMarkOnce) {
    game::hud::DailyQuestListView& list = MakeList();
    game::hud::DailyQuestRewardTrack& track = MakeTrack();
    list.ShowQuests(controller->DailyQuestEntities());
    track.BuildRewards(controller->OrderedRewards());
    int changes = 0;
    platform::Connection counted = controller->OnQuestsUpdated.Connect([&] { ++changes; });
    const auto rowTake = [&](int i) { Tap(*list.Rows()[i]->takeButton); };
    // Calls the track's handler directly and so bypasses the button; the track itself has to turn
    // down a mark that is not reached or already collected.
    const auto markTake = [&](int i) { track.OnMarkPressed(*track.Marks()[i].Get()); };
    markTake(2);  // not reached: only previews
    rowTake(0);   // not completed: nothing
    EXPECT_EQ(controller->Points(), 0);
    for (auto* quest : controller->DailyQuestEntities()) Progress(*quest, 9);
    // Once rowTake(1) has run, all three quests are taken and the 70 points reach every mark. Mark
    // 0 is pressed both before and after that point. The second and third rounds find everything
    // collected and must not pay or signal again.
    for (int round = 0; round < 3; ++round) {
        rowTake(2);
        markTake(0);
        rowTake(0);
        rowTake(1);
        markTake(1);
        markTake(2);
        markTake(0);
    }
    EXPECT_EQ(controller->Points(), 70);
    for (auto* reward : controller->DailyQuestRewardEntities()) EXPECT_TRUE(reward->IsCollected()) << reward->Config().Id;
    // Three quests and three marks, each collected once.
    EXPECT_EQ(changes, 6);
    EXPECT_EQ(controller->WaitingCount(), 0);
    EXPECT_EQ(paid.paid.size(), 3u);
}

}  // namespace
}  // namespace dailyquesttest
