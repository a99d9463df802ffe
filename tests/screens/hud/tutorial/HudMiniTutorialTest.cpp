// The home HUD's one-step tips on the shipped scene: each highlights its own
// element when asked, reports its funnel steps, records itself after the tap
// and then runs the caller's callback.

#include <gtest/gtest.h>

#include "game/core/state/TutorialManager.h"
#include "screens/hud/tutorial/HudMiniTutorialExecutors.h"
#include "tests/screens/hud/tutorial/HomeTutorialFixture.h"

namespace hometutorialtest {

class HudMiniTutorialTest : public HomeTutorialFixture {
protected:
    void SetUp() override {
        HomeTutorialFixture::SetUp();
        if (HasFatalFailure()) return;
        HidePrompt();
        tutorial = game::GameCore::Instance()->GetTutorialManager();
        ASSERT_NE(tutorial, nullptr);
    }
    // Asks for the tip, lets it show, taps it away; answers the record and
    // whether the callback had run.
    std::vector<std::string> PlayTip(game::hud::HudMiniTutorialExecutor& tip) {
        record.heard.clear();
        tip.StartTip([this] { record.heard.push_back("callback"); });
        Frames(8);
        EXPECT_FALSE(current->IsIdle()) << "the tip shows in the current style";
        Tap(*current);
        Frames(1);
        EXPECT_TRUE(current->IsIdle());
        return record.heard;
    }
    game::TutorialManager* tutorial = nullptr;
};

TEST_F(HudMiniTutorialTest, TheStatusBarsAndQuestButtonTipsReportTheirStepsAndRecordThemselves) {
    auto* bars = gametest::Only<game::hud::HealthBarMiniTutorialExecutor>();
    auto* quest = gametest::Only<game::hud::QuestButtonMiniTutorialExecutor>();
    ASSERT_NE(bars, nullptr);
    ASSERT_NE(quest, nullptr) << "a quest is active at home, so the quest button's tip stays";
    EXPECT_EQ(PlayTip(*bars), (std::vector<std::string>{"step 52", "step 53", "callback"}));
    EXPECT_TRUE(tutorial->IsHealthBarMiniTutorialCompleted());
    EXPECT_EQ(PlayTip(*quest), (std::vector<std::string>{"step 45", "step 46", "callback"}));
    EXPECT_TRUE(tutorial->IsQuestButtonTutorialCompleted());
}

TEST_F(HudMiniTutorialTest, OutsideTheNextDayEventTheShopTipIsRemovedAndTheReanimatorNeverShows) {
    EXPECT_EQ(gametest::Only<game::hud::ShopButtonMiniTutorial>(), nullptr) << "no next-day event runs in a fresh game";
    EXPECT_EQ(gametest::Only<game::hud::ReanimatorMiniTutorialExecutor>(), nullptr);
}

// With every quest done and collected there is nothing to point at: the
// quest button's tip removes itself when home starts, and later callers find
// it gone.
TEST_F(HudMiniTutorialTest, WithNoActiveQuestTheQuestButtonTipRemovesItself) {
    for (int guard = 0; quests->HasActiveQuests() && guard < 2000; ++guard) {
        const std::int64_t id = quests->ActiveQuests().front()->Data().Id();
        quests->GetQuest(id)->OnTaskDone();
        quests->CollectQuest(id);
    }
    ASSERT_FALSE(quests->HasActiveQuests()) << "the quests run out";
    ASSERT_TRUE(gametest::EnterHome(run));
    EXPECT_EQ(gametest::Only<game::hud::QuestButtonMiniTutorialExecutor>(), nullptr);
}

}  // namespace hometutorialtest
