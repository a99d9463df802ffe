// The shipped tutorial on the shipped game: on a fresh data folder the first
// hint points at the home HUD's bag button; pressing it completes that hint
// and shows the next on the map button; a completion survives a kill, and a
// run after both are done shows neither.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "framework/controllers/ControllersManager.h"
#include "framework/core/ArchitectureCore.h"
#include "game/progression/tutorial/TutorialController.h"
#include "game/progression/tutorial/TutorialUIController.h"
#include "game/progression/tutorial/TutorialView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/ui/events/EventData.h"
#include "tests/game/BootedGame.h"
#include "tests/game/KilledChild.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "ui/general/TutorialPressReporter.h"

namespace tutorialtest {
namespace {

using game::tutorial::TutorialController;

TutorialController* Tutorials() {
    framework::ArchitectureCore* core = framework::ArchitectureCore::Instance();
    return core ? dynamic_cast<TutorialController*>(
                      core->GetControllersManager()->Find(platform::TypeOf<TutorialController>()))
                : nullptr;
}

// Steps until the home scene runs with its HUD, then a second more.
bool AtHome(gametest::BootedGame& game) {
    if (!game.StartUp(true)) return false;
    const bool home = game.Engine().RunUntil(
        [] {
            return platform::SceneManager::GetActiveScene().name == "HomeLocation" &&
                   platform::GameObject::Find("BagButton") && platform::GameObject::Find("ToMapButton") && Tutorials();
        },
        900);
    game.Engine().StepFrames(30);
    return home;
}

void Press(const char* button) {
    platform::GameObject* object = platform::GameObject::Find(button);
    ASSERT_NE(object, nullptr) << button;
    auto* reporter = object->GetComponent<game::general::TutorialPressReporter>();
    ASSERT_NE(reporter, nullptr) << button << " reports no press";
    platform::PointerEventData pointer;
    reporter->OnPointerDown(pointer);
}

// The hint of the tutorial hangs on the named button.
void ExpectHintOn(const char* tutorial, const char* button) {
    platform::GameObject* canvas = platform::GameObject::Find("TutorialCanvas");
    ASSERT_NE(canvas, nullptr);
    auto* ui = canvas->GetComponent<game::tutorial::TutorialUIController>();
    ASSERT_NE(ui, nullptr);
    game::tutorial::TutorialView* hint = ui->HintOf(tutorial);
    ASSERT_NE(hint, nullptr) << tutorial << " has no hint";
    EXPECT_TRUE(hint->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(hint->GetTransform().Parent(), &platform::GameObject::Find(button)->GetTransform());
}

// In the child: reach home, press the bag, let one frame pass, and wait for the kill.
[[noreturn]] void PressTheBagAndWait(const std::filesystem::path& dataDir, int reportFd) {
    char report = 'E';
    {
        gametest::BootedGame game(dataDir);
        if (AtHome(game) && Tutorials()->IsShown("open_bag")) {
            Press("BagButton");
            game.Engine().StepFrames(1);
            if (Tutorials()->GetModel()->IsCompleted("open_bag") && !Tutorials()->GetModel()->IsDirty()) report = 'S';
        }
        gametest::ReportAndAwaitKill(reportFd, report);
    }
}

TEST(TutorialRun, TheFirstHintsFollowTheBagAndTheMapAndStayDone) {
    platform::testing::TemporaryFolder data;
    {
        gametest::BootedGame game(data.Path());
        ASSERT_TRUE(AtHome(game));
        ASSERT_TRUE(Tutorials()->IsShown("open_bag"));
        ExpectHintOn("open_bag", "BagButton");
        EXPECT_FALSE(Tutorials()->IsShown("open_map"));
        EXPECT_FALSE(Tutorials()->IsShown("shop_offer")) << "an unavailable row";
        game.Engine().Quit();
        gametest::ExpectNoErrors(game.log);
    }
    const gametest::KilledChild child =
        gametest::RunChildAndKill([&](int reportFd) { PressTheBagAndWait(data.Path(), reportFd); });
    ASSERT_EQ(child.report, 'S') << "the child did not see the bag's hint completed and saved";
    ASSERT_TRUE(child.killed);
    {
        gametest::BootedGame game(data.Path());
        ASSERT_TRUE(AtHome(game));
        EXPECT_TRUE(Tutorials()->GetModel()->IsCompleted("open_bag")) << "the completion survived the kill";
        EXPECT_FALSE(Tutorials()->IsShown("open_bag"));
        ASSERT_TRUE(Tutorials()->IsShown("open_map")) << "started by the press, shown again after the restart";
        ExpectHintOn("open_map", "ToMapButton");
        Press("ToMapButton");
        EXPECT_TRUE(Tutorials()->GetModel()->IsCompleted("open_map"));
        game.Engine().StepFrames(2);
        game.Engine().Quit();
        gametest::ExpectNoErrors(game.log);
    }
    gametest::BootedGame last(data.Path());
    ASSERT_TRUE(AtHome(last));
    EXPECT_TRUE(Tutorials()->Shown().empty());
    EXPECT_FALSE(last.log.Contains("[Tutorial] Shown"));
    gametest::ExpectNoErrors(last.log);
}

}  // namespace
}  // namespace tutorialtest
