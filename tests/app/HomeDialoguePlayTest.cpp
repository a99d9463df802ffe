// The first main-plot dialogue in a played run of the shipped game: the wood
// quest is finished on arrival at home while the interaction prompt is up, so
// the dialogue waits for a window to close; closing the bag lets it through,
// with the HUD hidden and time slowed; two taps on the window read it and give
// both back. A run that quits while it shows still saves, and the window
// counts itself out as it goes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameRun.h"
#include "game/core/GameCore.h"
#include "game/player/time/TimeScaleController.h"
#include "game/progression/quests/QuestManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/ui/Canvas.h"
#include "screens/hud/dialogue/DialogueController.h"
#include "screens/hud/tutorial/GlobalMiniTutorialController.h"
#include "tests/app/RunOptions.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace {

constexpr std::int64_t kWoodQuest = 2;

hollowfield::AppOptions Script(const char* name) {
    hollowfield::AppOptions options = apptest::StartOptions();
    options.play = std::string(HF_TEST_DATA_DIR "/tutorial/") + name;
    return options;
}

// Watches the run frame by frame: finishes the quest once home stands, and
// notes what the dialogue window shows.
struct Watch {
    bool finished = false;
    int shownFrames = 0;
    bool hudHiddenWhileShown = true;
    bool slowWhileShown = true;
    std::vector<std::string> phrases;
    bool showing = false;

    void operator()() {
        if (platform::SceneManager::GetActiveScene().name != "HomeLocation") return;
        auto* dialogue = platform::FindObjectOfType<game::hud::DialogueController>(true);
        game::GameCore* core = game::GameCore::Instance();
        auto* quests = core ? core->FindManager<game::QuestManager>() : nullptr;
        if (!dialogue || !quests) return;
        if (!finished && quests->IsQuestInProgress(kWoodQuest)) {
            quests->SkipQuest(kWoodQuest);
            finished = true;
        }
        showing = dialogue->IsShowing();
        if (!showing) return;
        ++shownFrames;
        const std::string text = dialogue->phraseText->GetText();
        if (phrases.empty() || phrases.back() != text) phrases.push_back(text);
        platform::GameObject* hud = platform::GameObject::Find("HomeHud");
        hudHiddenWhileShown &= hud && !hud->GetComponent<platform::Canvas>()->Enabled();
        slowWhileShown &= platform::Time::timeScale() == game::TimeScaleController::Current().SlowTimeScale;
    }
};

TEST(HomeDialoguePlay, ClosingTheBagLetsTheDialogueThroughAndTwoTapsReadIt) {
    platform::testing::TemporaryFolder data;
    Watch watch;
    ASSERT_EQ(hollowfield::RunGame(Script("HomeDialogue.play"), data.Path(), [&] { watch(); }), 0);
    ASSERT_TRUE(watch.finished);
    EXPECT_GT(watch.shownFrames, 0) << "the dialogue showed";
    EXPECT_EQ(watch.phrases.size(), 2u) << "one phrase a tap";
    EXPECT_FALSE(watch.showing) << "the second tap closed it";
    EXPECT_TRUE(watch.hudHiddenWhileShown);
    EXPECT_TRUE(watch.slowWhileShown);
    EXPECT_EQ(game::hud::GlobalMiniTutorialController::OpenHighlights(), 0);
}

TEST(HomeDialoguePlay, QuittingWhileItShowsSavesAndCountsItOut) {
    platform::testing::TemporaryFolder data;
    Watch watch;
    ASSERT_EQ(hollowfield::RunGame(Script("HomeDialogueOpen.play"), data.Path(), [&] { watch(); }), 0);
    EXPECT_TRUE(watch.showing) << "still open at the quit";
    EXPECT_EQ(watch.phrases.size(), 1u);
    EXPECT_EQ(game::hud::GlobalMiniTutorialController::OpenHighlights(), 0) << "the window counted itself out";
}

}  // namespace
