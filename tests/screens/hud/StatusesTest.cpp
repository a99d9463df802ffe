// The hunger, thirst and radiation icons: when each status holds, and how the
// view shows an icon over the character and puts it back.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerStatsController.h"
#include "platform/engine/GameObject.h"
#include "screens/hud/statuses/HUDStatusesView.h"
#include "screens/hud/statuses/StatusController.h"
#include "platform/engine/ObjectApi.h"
#include "tests/game/GameWorld.h"
#include "tests/game/player/ForestRun.h"

namespace hudtest {
namespace {

using game::hud::StatusController;

// Checks the marks at which hunger, thirst and radiation hold, then the way from a changed stat to
// an icon on screen. A setter on the stats controller updates the status controller, and the view
// then switches the matching icon on and moves it under its container, or switches it off and puts
// it back. The tests read the icon straight after the setter without stepping a frame, so the
// whole chain has to run within that call.
TEST(StatusRules, EachStatusHoldsAtItsMark) {
    struct Case {
        const char* status;
        float value;
        bool active;
    };
    // Hunger and thirst include their mark: 20 holds and 20.01 does not. For radiation, the
    // smallest float is about 1.4e-45, so 1e-44 is 7 such steps from 0 and counts as none, while
    // 2e-44 is 14 steps away and holds.
    const Case cases[] = {
        {"Hunger", 20.0f, true},     {"Hunger", 20.01f, false}, {"Hunger", 0.0f, true},
        {"Thirst", 20.0f, true},     {"Thirst", 20.01f, false}, {"Radiation", 0.0f, false},
        // Within eight of the smallest floats of 0 counts as none.
        {"Radiation", 1e-44f, false}, {"Radiation", 2e-44f, true}, {"Radiation", 0.5f, true},
    };
    for (const Case& c : cases) {
        const std::string status = c.status;
        // A name other than Hunger or Thirst falls through to the radiation rule, so a row's
        // status must be spelt exactly.
        const bool active = status == "Hunger"   ? StatusController::HungerActive(c.value)
                            : status == "Thirst" ? StatusController::ThirstActive(c.value)
                                                 : StatusController::RadiationActive(c.value);
        EXPECT_EQ(active, c.active) << c.status << " at " << c.value;
    }
}

class StatusesViewTest : public gametest::CoreWorld {
protected:
    StatusesViewTest() {
        StartGameManager();
        // Food and water well above 20 and radiation at 0 mean that no status holds at the start,
        // so an icon seen later was switched on by the test's own change.
        Stats().SetFood(80, true);
        Stats().SetWater(80, true);
        Stats().SetRadiation(0, true);
        Step();
        hunger.SetActive(false);
        radiation.SetActive(false);
        // The view was added by a member initialiser, before this body started the game manager.
        // Switching its object off here and on at the end makes it start again with the manager,
        // the icons and the container all in place.
        viewObject.SetActive(false);
        view.statusObjects = {{"Hunger", &hunger}, {"Radiation", &radiation}};
        view.container = &container.GetTransform();
        // This parent is the place the view must return the icon to when the status ends.
        hunger.GetTransform().SetParent(&viewObject.GetTransform());
        radiation.GetTransform().SetParent(&viewObject.GetTransform());
        viewObject.SetActive(true);
    }
    static game::GameManagerStatsController& Stats() { return game::GameManager::Instance()->Stats(); }
    // Both halves matter: an icon that is active but still under the view, or moved but switched
    // off, does not count as shown.
    bool OverCharacter(platform::GameObject& icon) const {
        return icon.ActiveSelf() && icon.GetTransform().Parent() == &container.GetTransform();
    }

    // Members are initialised in the order they are declared, so the view must stay below the
    // object it is added to.
    platform::GameObject& container = platform::GameObject::Create("OverCharacter");
    platform::GameObject& viewObject = platform::GameObject::Create("Statuses");
    platform::GameObject& hunger = platform::GameObject::Create("HungerIcon");
    platform::GameObject& radiation = platform::GameObject::Create("RadiationIcon");
    game::hud::HUDStatusesView& view = viewObject.AddComponent<game::hud::HUDStatusesView>();
};

TEST_F(StatusesViewTest, AnIconFollowsItsStatusAndAStatusWithoutAnIconChangesNothing) {
    ASSERT_NE(view.Controller(), nullptr);
    EXPECT_FALSE(OverCharacter(hunger));
    Stats().SetFood(20, true);
    EXPECT_TRUE(OverCharacter(hunger)) << "hungry at 20";
    EXPECT_TRUE(view.Controller()->ActiveStatuses().at("Hunger"));
    Stats().SetFood(20.01f, true);
    EXPECT_FALSE(hunger.ActiveSelf());
    EXPECT_EQ(hunger.GetTransform().Parent(), &viewObject.GetTransform()) << "put back under the view";

    // Thirst has no icon here: its change shows and moves nothing.
    Stats().SetWater(5, true);
    // The controller records thirst although the view has no icon for it, so a missing icon limits
    // only what is shown.
    EXPECT_TRUE(view.Controller()->ActiveStatuses().at("Thirst"));
    EXPECT_FALSE(hunger.ActiveSelf());
    EXPECT_FALSE(radiation.ActiveSelf());

    Stats().SetRadiation(3, true);
    EXPECT_TRUE(OverCharacter(radiation));
}

TEST(ForestStatuses, TheShippedIconsFollowTheSavedStats) {
    // Declared before the game so that the folder is removed only after the game using it has been
    // destroyed.
    platform::testing::TemporaryFolder data;
    gametest::BootedGame game(data.Path());
    ASSERT_TRUE(playertest::EnterForest(game));
    game.Engine().StepFrames(5);
    auto* view = platform::FindObjectOfType<game::hud::HUDStatusesView>();
    ASSERT_NE(view, nullptr) << "the forest HUD has the status icons";
    ASSERT_EQ(view->statusObjects.size(), 3u);
    auto& stats = game::GameManager::Instance()->Stats();
    struct Case {
        const char* status;
        std::function<void()> set;
        bool shown;
    };
    // The rows share one running game and build on each other: hunger goes on and then off, and
    // thirst stays on during the radiation rows. Each row therefore checks only the icon of its
    // own status.
    const Case cases[] = {
        {"Hunger", [&] { stats.SetFood(10, true); }, true},
        {"Hunger", [&] { stats.SetFood(90, true); }, false},
        {"Thirst", [&] { stats.SetWater(15, true); }, true},
        {"Radiation", [&] { stats.SetRadiation(0, true); }, false},
        {"Radiation", [&] { stats.SetRadiation(5, true); }, true},
    };
    for (const Case& c : cases) {
        // The lambdas hold the stats by reference and run here, one per row, not while the table
        // is being built.
        c.set();
        for (const auto& status : view->statusObjects) {
            if (status.name != c.status) continue;
            ASSERT_NE(status.object.Get(), nullptr) << c.status;
            EXPECT_EQ(status.object->ActiveSelf(), c.shown) << c.status;
            // The parent is checked only for a shown icon, since the container is where it belongs
            // just while its status holds.
            if (c.shown) {
                EXPECT_EQ(status.object->GetTransform().Parent(), view->container.Get()) << c.status;
            }
        }
    }
}

} // namespace
} // namespace hudtest
