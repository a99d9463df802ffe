// The home HUD parts the tutorial shows at wake, on the shipped home.

#include <gtest/gtest.h>

#include "game/core/state/TutorialManager.h"
#include "game/progression/tutorial/home/ExitTutorialController.h"
#include "screens/hud/tutorial/home/HomeTutorialUIController.h"
#include "tests/screens/hud/tutorial/HomeTutorialFixture.h"

namespace hometutorialtest {
namespace {

using game::hud::ChangeTutorialUIVisibility;
using game::hud::HomeTutorialUIController;

// Checks the home HUD parts against the tutorial's feature flags, once while the tutorial runs and
// once after it is complete. This helper gathers the five single parts and the experience objects
// into one list, so that the tests can check all of them alike. Visibility is requested over the
// bus, and the controller answers by switching the objects on or off.
std::vector<platform::GameObject*> Parts(const HomeTutorialUIController& c) {
    std::vector<platform::GameObject*> parts = {c.healthBar.Get(), c.inventoryButton.Get(), c.questsButton.Get(),
                                                c.craftButton.Get(), c.buildButton.Get()};
    for (const auto& e : c.experienceObjects) parts.push_back(e.Get());
    return parts;
}

class HomeTutorialHudTest : public HomeTutorialFixture {};

TEST_F(HomeTutorialHudTest, WhileTheTutorialRunsEveryPartIsShownAndHealthCounts) {
    HomeTutorialUIController* hud = gametest::Only<HomeTutorialUIController>();
    ASSERT_NE(hud, nullptr);
    for (platform::GameObject* part : Parts(*hud)) {
        ASSERT_NE(part, nullptr);
        EXPECT_TRUE(part->ActiveSelf()) << part->Name();
    }
    game::TutorialManager* tutorial = game::GameCore::Instance()->GetTutorialManager();
    EXPECT_TRUE(tutorial->IsHealthEnabled());

    // The visibility request shows a part only when its feature is on.
    tutorial->SetHomeTutorialCompleted(false);
    // The argument is not the on/off switch: craft is on after this call, as its button below
    // shows, while build and health stay off after the reset above.
    tutorial->EnableCraft(false);
    bus->Publish(ChangeTutorialUIVisibility(true));
    EXPECT_TRUE(hud->craftButton->ActiveSelf());
    EXPECT_FALSE(hud->buildButton->ActiveSelf());
    EXPECT_FALSE(hud->healthBar->ActiveSelf());
    // Hiding ignores the feature flags, so the craft button goes too.
    bus->Publish(ChangeTutorialUIVisibility(false));
    for (platform::GameObject* part : Parts(*hud)) EXPECT_FALSE(part->ActiveSelf()) << part->Name();
}

TEST_F(HomeTutorialHudTest, OnceTheTutorialIsCompleteTheHomeKeepsItsOwnHud) {
    game::TutorialManager* tutorial = game::GameCore::Instance()->GetTutorialManager();
    // Set before the home is entered again, because the controller decides at wake whether to
    // remove itself.
    tutorial->SetHomeTutorialCompleted(true);
    ASSERT_TRUE(gametest::EnterHome(run));
    EXPECT_EQ(gametest::Only<HomeTutorialUIController>(), nullptr) << "removed at wake";
    EXPECT_EQ(gametest::Only<game::ExitTutorialController>(), nullptr) << "the exit arrow goes with it";
}

}  // namespace
}  // namespace hometutorialtest
