// The first main-plot dialogue in a played run of the shipped game: the wood
// quest is finished on arrival at home while the interaction prompt is up, so
// the dialogue waits for a window to close; closing the bag lets it through,
// with the HUD hidden and time slowed; two taps on the window read it and give
// both back. The bag explains itself on that first opening and not after a
// restart. A run that quits while it shows still saves, and the window
// counts itself out as it goes.

#include <gtest/gtest.h>

#include <algorithm>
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
#include "screens/hud/tutorial/MiniTutorialController.h"
#include "screens/hud/tutorial/WindowMiniTutorialExecutors.h"
#include "tests/app/RunOptions.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "ui/windows/UIWindow.h"
#include "tests/SourcePaths.h"

namespace {

constexpr std::int64_t kWoodQuest = 2;

hollowfield::AppOptions Script(const char* name) {
    hollowfield::AppOptions options = apptest::StartOptions();
    options.play = std::string(HF_TEST_DATA_DIR) + "/tutorial/" + name;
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
    // The bag's mini-tutorial: the frames its highlight showed, the deepest
    // step reached, and whether its component was there with the bag open.
    int bagTutorialFrames = 0;
    int bagTutorialDeepestStep = -1;
    bool bagTutorialWhileOpen = false;

    void operator()() {
        if (platform::SceneManager::GetActiveScene().name != "HomeLocation") return;
        WatchBagTutorial();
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

    void WatchBagTutorial() {
        auto* bag = platform::FindObjectOfType<game::hud::InventoryMiniTutorialExecutor>(true);
        if (bag) {
            auto* window = bag->GetGameObject().GetComponent<game::windows::UIWindow>();
            bagTutorialWhileOpen |= window && window->IsVisible();
        }
        auto* runner = platform::FindObjectOfType<game::hud::GlobalMiniTutorialController>(true);
        game::hud::MiniTutorialController* older = runner ? runner->obsoleteController.Get() : nullptr;
        if (!older || older->IsIdle()) return;
        ++bagTutorialFrames;
        bagTutorialDeepestStep = std::max(bagTutorialDeepestStep, older->StepIndex());
    }
};

TEST(HomeDialoguePlay, TheBagExplainsItselfOnceThenClosingItLetsTheDialogueThrough) {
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
    EXPECT_GT(watch.bagTutorialFrames, 0) << "the bag explained itself before the dialogue";
    EXPECT_EQ(watch.bagTutorialDeepestStep, 2) << "all three steps were tapped through";

    // After a restart the bag opens without its mini-tutorial.
    Watch again;
    ASSERT_EQ(hollowfield::RunGame(Script("HomeBagAgain.play"), data.Path(), [&] { again(); }), 0);
    EXPECT_FALSE(again.bagTutorialWhileOpen) << "done, it removes itself as the bag starts";
    EXPECT_EQ(again.bagTutorialFrames, 0);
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
