// The forest's chests as a player meets them: the first opening fills the
// shared progress bar over the chest, the window opens, and the same chest
// opens again once its window is closed; a use broken off starts over.

#include <gtest/gtest.h>

#include "game/locations/hud/InteractionProgressUI.h"
#include "game/loot/BoxTrigger.h"
#include "game/loot/BoxUI.h"
#include "game/loot/containers/ContainerObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/widgets/Image.h"
#include "tests/game/player/ForestRun.h"
#include "ui/windows/UIWindow.h"

namespace loottest {
namespace {

class ForestBox : public playertest::ForestRun {
protected:
    // A sealed chest of the shipped forest that takes a timed first opening,
    // with the player standing beside it.
    game::ContainerObject* StandByTimedChest() {
        for (const auto& entry : game::LocationSettings::Instance()->Interactables()) {
            auto* chest = dynamic_cast<game::ContainerObject*>(entry.Get());
            if (!chest || chest->interactionTime < 1 || !chest->Box() || !chest->Box()->FirstCheck) continue;
            Player().GetTransform().SetPosition(chest->Position() + platform::Vector3(0.8f, 0, 0));
            Steps(2);
            return chest;
        }
        return nullptr;
    }
    static bool WindowShown(game::ContainerObject& chest) {
        game::BoxUI* ui = chest.Box()->boxUI();
        return ui && ui->window.Get() && ui->window->GetGameObject().ActiveInHierarchy() &&
               ui->openBox.Get() == chest.Box();
    }
    static game::InteractionProgressUI& Bar() { return *game::InteractionProgressUI::Instance(); }
    static bool BarVisible() { return Bar().body.Get() && Bar().body->ActiveInHierarchy(); }
};

TEST_F(ForestBox, TheFirstOpeningFillsTheBarAndTheChestOpensAgainAfterItsWindowCloses) {
    ASSERT_NE(game::InteractionProgressUI::Instance(), nullptr) << "the forest holds the shared progress bar";
    EXPECT_FALSE(BarVisible()) << "hidden until a use shows it";
    game::ContainerObject* chest = StandByTimedChest();
    ASSERT_NE(chest, nullptr);

    Player().Interact();
    EXPECT_TRUE(chest->InUse());
    EXPECT_TRUE(BarVisible());
    StepSeconds(chest->interactionTime / 2);
    const float half = Bar().fill->FillAmount();
    EXPECT_GT(half, 0.3f) << "the bar fills over the interaction time";
    EXPECT_LT(half, 0.6f);
    EXPECT_FALSE(WindowShown(*chest));
    // Each step waits whole frames, so the fill ends a little after the time.
    StepSeconds(chest->interactionTime);
    EXPECT_TRUE(WindowShown(*chest)) << "the full bar opens the chest";
    EXPECT_FALSE(BarVisible());

    chest->Box()->boxUI()->window->Hide();
    Steps(2);
    EXPECT_FALSE(chest->InUse()) << "closing the window ends the use";
    StepSeconds(1);
    Player().Interact();
    Steps(2);
    EXPECT_TRUE(WindowShown(*chest)) << "an opened chest opens at once the next time";
    EXPECT_FALSE(BarVisible());
    gametest::ExpectNoErrors(Game().log);
}

TEST_F(ForestBox, AnOpeningBrokenOffHidesTheBarAndStartsOver) {
    game::ContainerObject* chest = StandByTimedChest();
    ASSERT_NE(chest, nullptr);
    Player().Interact();
    StepSeconds(chest->interactionTime / 2);
    const int stepsBefore = chest->FillSteps();
    // What moving, a hit or the back key do to a use under way.
    Player().InterruptInteraction();
    EXPECT_FALSE(chest->InUse());
    EXPECT_FALSE(BarVisible());
    StepSeconds(chest->interactionTime);
    EXPECT_FALSE(WindowShown(*chest)) << "the broken-off fill never opens the chest";
    EXPECT_EQ(chest->FillSteps(), stepsBefore);

    Player().Interact();
    Steps(1);
    EXPECT_LT(chest->FillSteps(), stepsBefore) << "the next use starts over";
    StepSeconds(chest->interactionTime * 1.5f);
    EXPECT_TRUE(WindowShown(*chest));
}

}  // namespace
}  // namespace loottest
