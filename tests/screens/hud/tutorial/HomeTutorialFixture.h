/*
 * Boots the game to its home scene before each test, finds the dialogue, the tutorial runner and
 * the runner's two highlight controllers, and subscribes a record to five kinds of bus event.
 * Tests then step frames, tap controls and compare the strings the record gathered, in the order
 * they were heard. Home has to be reached first, because the lookups and the bus come from the
 * running game. Teardown takes the same subscriptions off while the record still exists.
 */
#pragma once
// The shipped home scene of a fresh game with its dialogue window, its
// mini-tutorial runner and both highlight controllers found, and a record of
// what they tell the bus.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/core/events/GameEvents.h"
#include "game/core/events/PlayerActionEvents.h"
#include "game/core/events/TutorialHighlightEvents.h"
#include "game/progression/quests/QuestManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/events/EventData.h"
#include "screens/hud/dialogue/DialogueController.h"
#include "screens/hud/tutorial/GlobalMiniTutorialController.h"
#include "screens/hud/tutorial/MiniTutorialController.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "ui/events/UiEventRecords.h"
#include "ui/windows/UIWindow.h"

namespace hometutorialtest {

// What the bus heard, in order: "open", "close", "continue", "finished <id>",
// "step <n>".
class BusRecord : public platform::Object {
    HF_TYPE_BODY(BusRecord)
public:
    std::vector<std::string> heard;
    void Opened(const game::OpenDialogueEvent&) { heard.push_back("open"); }
    void Closed(const game::CloseDialogueEvent&) { heard.push_back("close"); }
    // An event with another name leaves no entry, so it can't upset a test that compares the whole
    // list.
    void Named(const game::events::NamedData& e) {
        if (e.Name == game::hud::DialogueController::kContinueName) heard.push_back("continue");
    }
    void Finished(const game::DialogueFinishedEvent& e) { heard.push_back("finished " + std::to_string(e.DialogueId)); }
    void Step(const game::TutorialStepEvent& e) { heard.push_back("step " + std::to_string(e.Step)); }
    std::size_t Count(const std::string& what) const {
        std::size_t n = 0;
        // The comparison adds 1 or 0, so just exact matches count: asking for "step 5" does not
        // count "step 52".
        for (const auto& h : heard) n += h == what;
        return n;
    }
};
HF_TYPE(BusRecord, "Tests.HomeTutorial.BusRecord", HF_BASES(platform::Object), .module = "Tests")

class HomeTutorialFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The count of open highlights is static and outlives a single test, so it is cleared
        // before home loads and can add to it.
        game::hud::GlobalMiniTutorialController::ResetOpenHighlights();
        // A failed ASSERT leaves just this function, so a derived SetUp has to check
        // HasFatalFailure before it uses the pointers found below.
        ASSERT_TRUE(gametest::ReachHome(run));
        dialogue = gametest::Only<game::hud::DialogueController>();
        runner = gametest::Only<game::hud::GlobalMiniTutorialController>();
        ASSERT_NE(dialogue, nullptr);
        ASSERT_NE(runner, nullptr);
        // Taken from the runner's own references, because a search by type could not tell which of
        // the two is which.
        obsolete = runner->obsoleteController.Get();
        current = runner->controller.Get();
        ASSERT_NE(obsolete, nullptr);
        ASSERT_NE(current, nullptr);
        quests = game::GameCore::Instance()->FindManager<game::QuestManager>();
        ASSERT_NE(quests, nullptr);
        // Set after the asserts, so a non-null bus tells TearDown that setup got as far as
        // subscribing.
        bus = game::GameCore::Instance()->Bus();
        bus->Subscribe<game::OpenDialogueEvent>(&record, &BusRecord::Opened);
        bus->Subscribe<game::CloseDialogueEvent>(&record, &BusRecord::Closed);
        bus->Subscribe<game::events::NamedData>(&record, &BusRecord::Named);
        bus->Subscribe<game::DialogueFinishedEvent>(&record, &BusRecord::Finished);
        bus->Subscribe<game::TutorialStepEvent>(&record, &BusRecord::Step);
    }
    void TearDown() override {
        if (!bus) return;
        // Each call repeats the event, object and method of its Subscribe. A subscription added in
        // SetUp needs its pair here, or the bus would keep a pointer to a destroyed record.
        bus->Unsubscribe<game::OpenDialogueEvent>(&record, &BusRecord::Opened);
        bus->Unsubscribe<game::CloseDialogueEvent>(&record, &BusRecord::Closed);
        bus->Unsubscribe<game::events::NamedData>(&record, &BusRecord::Named);
        bus->Unsubscribe<game::DialogueFinishedEvent>(&record, &BusRecord::Finished);
        bus->Unsubscribe<game::TutorialStepEvent>(&record, &BusRecord::Step);
    }

    void Frames(int n) { run.Engine().StepFrames(n); }
    // Calls the handler directly with a default event, so the click skips hit testing and arrives
    // even when something lies over the control.
    static void Tap(game::hud::ClickRelay& relay) {
        platform::PointerEventData click;
        relay.OnPointerClick(click);
    }
    static void Tap(game::hud::MiniTutorialController& controller) {
        platform::PointerEventData click;
        controller.OnPointerClick(click);
    }
    void TapContinue() { Tap(*dialogue->continueButton.Get()); }
    // The first main-plot quest still open at home: gathering wood for Mia.
    void FinishFirstPlotQuest() {
        // If the quest is not in progress, the failure leaves this helper before the skip, but the
        // calling test goes on.
        ASSERT_TRUE(quests->IsQuestInProgress(kWoodQuest));
        quests->SkipQuest(kWoodQuest);
    }
    // The interaction prompt the player starts beside, gone as if walked away from.
    void HidePrompt() {
        for (game::windows::UIWindow* window : platform::FindObjectsOfType<game::windows::UIWindow>(true))
            if (window->windowName == "TriggerPrompt" && window->IsVisible()) window->Hide();
    }
    // A missing HomeHud counts as not shown. When it exists, the canvas's enabled flag decides.
    bool HudShown() const {
        platform::GameObject* hud = platform::GameObject::Find("HomeHud");
        return hud && hud->GetComponent<platform::Canvas>()->Enabled();
    }
    platform::RectTransform& HudControl(const char* name) {
        platform::GameObject* go = platform::GameObject::Find(name);
        EXPECT_NE(go, nullptr) << name;
        return *go->GetComponent<platform::RectTransform>();
    }

    static constexpr std::int64_t kWoodQuest = 2;

    // Declared before run, which is built from its path, so the folder is also destroyed after the
    // game.
    platform::testing::TemporaryFolder data;
    gametest::BootedGame run{data.Path()};
    // These pointers are not owned here. A test that enters home again must look up afresh the
    // ones it uses.
    game::hud::DialogueController* dialogue = nullptr;
    game::hud::GlobalMiniTutorialController* runner = nullptr;
    game::hud::MiniTutorialController* obsolete = nullptr;
    game::hud::MiniTutorialController* current = nullptr;
    game::QuestManager* quests = nullptr;
    framework::EventManager* bus = nullptr;
    BusRecord record;
};

}  // namespace hometutorialtest
