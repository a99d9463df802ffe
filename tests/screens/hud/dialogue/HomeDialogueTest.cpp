// The dialogue window of the shipped home: finishing a main-plot quest opens
// its dialogue with the HUD hidden and time slowed, each tap shows the next
// phrase, and the last restores both and tells the bus once. Dialogues wait
// for open windows and for each other, and a window destroyed while showing
// gives back the time scale, the physics step and the blocked tutorials.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/player/time/TimeScaleController.h"
#include "game/progression/dialogue/DialogueManager.h"
#include "game/progression/quests/QuestEvents.h"
#include "platform/localization/LocalizationManager.h"
#include "tests/screens/hud/tutorial/HomeTutorialFixture.h"
#include "ui/windows/WindowEvents.h"
#include "ui/windows/WindowRegistrar.h"

namespace hometutorialtest {
namespace {

using game::hud::GlobalMiniTutorialController;

class HomeDialogueTest : public HomeTutorialFixture {
protected:
    void ExpectClosedAndNormal() {
        if (dialogue) {
            EXPECT_FALSE(dialogue->IsShowing());
        }
        EXPECT_FLOAT_EQ(platform::Time::timeScale(), game::TimeScaleController::Current().NormalTimeScale);
        EXPECT_FLOAT_EQ(platform::Time::fixedDeltaTime(), platform::Time::timeScale() * 0.03f);
        EXPECT_EQ(GlobalMiniTutorialController::OpenHighlights(), 0);
        EXPECT_TRUE(HudShown());
    }
    std::string Phrase() const { return dialogue->phraseText->GetText(); }
    // Another main-plot quest announced as done, as the quest manager does.
    void AnnounceDone(std::int64_t questId) {
        bus->Publish(game::QuestStatusEvent::Completed(questId, game::QuestType::MainPlot));
    }
};

TEST_F(HomeDialogueTest, AFreshStartShowsNoDialogueAndWarnsOfNoMissingPart) {
    for (const auto& entry : run.log.Entries()) {
        if (entry.level == platform::LogLevel::Info) continue;
        for (const char* part : {"Dialogue", "MiniTutorial", "Tutorial", "Missing", "not found"})
            EXPECT_EQ(entry.message.find(part), std::string::npos) << entry.message;
    }
    EXPECT_FALSE(dialogue->window->ActiveSelf());
    ExpectClosedAndNormal();
}

TEST_F(HomeDialogueTest, TheFirstPlotQuestPlaysItsDialogueATapAPhrase) {
    HidePrompt();
    FinishFirstPlotQuest();
    ASSERT_TRUE(dialogue->IsShowing());
    EXPECT_TRUE(dialogue->window->ActiveSelf());
    EXPECT_EQ(Phrase(), platform::LocalizationManager::GetTranslation("Dialogues/Dialogue_2_1"));
    EXPECT_EQ(dialogue->nameLabel->GetTerm(), "Quest_popup/Mia");
    EXPECT_FALSE(HudShown()) << "the HUD hides";
    const float slow = game::TimeScaleController::Current().SlowTimeScale;
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), slow);
    EXPECT_FLOAT_EQ(platform::Time::fixedDeltaTime(), slow * 0.03f) << "the physics step follows the scale";
    EXPECT_EQ(GlobalMiniTutorialController::OpenHighlights(), 1);
    // The home tutorial script reports the quest's funnel step too.
    EXPECT_EQ(record.heard, (std::vector<std::string>{"open", "step 50"}));

    Frames(3);
    EXPECT_EQ(Phrase(), platform::LocalizationManager::GetTranslation("Dialogues/Dialogue_2_1")) << "waits for a tap";
    TapContinue();
    Frames(1);
    EXPECT_EQ(Phrase(), platform::LocalizationManager::GetTranslation("Dialogues/Dialogue_2_2"));
    EXPECT_TRUE(dialogue->IsShowing());
    TapContinue();
    Frames(1);
    ExpectClosedAndNormal();
    EXPECT_EQ(record.heard, (std::vector<std::string>{"open", "step 50", "continue", "continue", "step 51", "finished 2", "close"}));

    // The hide animation ends in real time, slowed or not, and hides the window.
    Frames(12);
    EXPECT_FALSE(dialogue->window->ActiveSelf());
    EXPECT_EQ(dialogue->portrait->overrideSprite, nullptr);

    TapContinue();
    Frames(1);
    EXPECT_EQ(record.Count("continue"), 2u) << "a tap on the closed window does nothing";
    EXPECT_EQ(record.Count("finished 2"), 1u) << "one dialogue per completion";
}

TEST_F(HomeDialogueTest, ADialogueWaitsForAnOpenWindowAndForTheOneShowing) {
    // A fresh home starts with the player by a trigger, its prompt up.
    auto* registrar = game::windows::WindowRegistrar::Instance();
    ASSERT_NE(registrar, nullptr);
    EXPECT_EQ(registrar->Windows(), (std::set<std::string, std::less<>>{"TriggerPrompt"}))
        << "the pages of hidden windows are not open windows";
    FinishFirstPlotQuest();
    EXPECT_FALSE(dialogue->IsShowing()) << "not under an open window";
    EXPECT_TRUE(HudShown());
    HidePrompt();
    ASSERT_TRUE(dialogue->IsShowing()) << "the next closing window lets it through";
    EXPECT_EQ(dialogue->ShowingId(), 2);

    // Quest 3's dialogue arrives during dialogue 2, and a window closing
    // meanwhile leaves it queued.
    AnnounceDone(3);
    bus->Publish(game::WindowEvent("Other"));
    EXPECT_EQ(dialogue->ShowingId(), 2);
    TapContinue();
    Frames(1);
    TapContinue();
    Frames(1);
    ASSERT_TRUE(dialogue->IsShowing()) << "the queued dialogue follows at once";
    EXPECT_EQ(dialogue->ShowingId(), 3);
    EXPECT_EQ(GlobalMiniTutorialController::OpenHighlights(), 1) << "one count for the one on screen";
    EXPECT_FALSE(HudShown());
    TapContinue();
    Frames(1);
    TapContinue();
    Frames(1);
    ExpectClosedAndNormal();
    EXPECT_EQ(record.Count("finished 2"), 1u);
    EXPECT_EQ(record.Count("finished 3"), 1u);
    EXPECT_EQ(record.Count("open"), 2u);
    EXPECT_EQ(record.Count("close"), 2u);
}

TEST_F(HomeDialogueTest, AWindowDestroyedWhileShowingGivesBackTimeHudAndTutorials) {
    HidePrompt();
    FinishFirstPlotQuest();
    ASSERT_TRUE(dialogue->IsShowing());
    platform::Destroy(dialogue->GetGameObject());
    dialogue = nullptr;  // gone with its window
    Frames(1);
    ExpectClosedAndNormal();
    EXPECT_EQ(record.heard, (std::vector<std::string>{"open", "step 50", "close"}));
    EXPECT_EQ(record.Count("finished 2"), 0u) << "a dialogue cut short is not completed";

    // Mini-tutorials are no longer held back.
    bool done = false;
    game::ShowMiniTutorialEvent request({&HudControl("ToMapButton")}, {}, [&] { done = true; }, false, 0.1f);
    request.args.reset();
    bus->Publish(request);
    Frames(6);
    ASSERT_FALSE(current->IsIdle());
    Tap(*current);
    Frames(1);
    EXPECT_TRUE(done);
}

}  // namespace
}  // namespace hometutorialtest
