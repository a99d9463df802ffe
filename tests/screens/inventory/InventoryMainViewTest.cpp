// The bag's radiation bar on the shipped home and the one bag view the game
// keeps over scene loads: the bar follows the saved radiation, its label only
// while there is some; the home entered again keeps the first view and binds
// nothing anew, while entering a location hands that location's bar to its bag.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/events/GameEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerStatsController.h"
#include "game/items/InventoryManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Slider.h"
#include "platform/ui/widgets/Text.h"
#include "screens/inventory/InventoryUIManager.h"
#include "screens/inventory/windows/InventoryMainView.h"
#include "screens/inventory/windows/InventoryWindow.h"
#include "tests/game/ShippedHome.h"
#include "ui/windows/UIWindow.h"

namespace {

using game::inventory::InventoryMainView;
using game::inventory::InventoryWindow;

constexpr std::uint32_t kAxe = 2;
constexpr std::uint32_t kApple = 8;

class InventoryMainViewTest : public gametest::ShippedHome {
protected:
    static platform::Slider* BagBar() {
        InventoryWindow* bag = InventoryWindow::Instance();
        return bag ? bag->RadiationSlider() : nullptr;
    }
    static platform::Text* BarLabel(platform::Slider& bar) {
        return bar.GetGameObject().GetComponentInChildren<platform::Text>(true);
    }
    void Step(int frames) { game_->Engine().StepFrames(frames); }
    // The bag makes its slot views when it is first shown.
    void OpenBag() {
        game::inventory::InventoryUIManager::instance()->inventoryWindow->Show();
        Step(2);
    }
};

TEST_F(InventoryMainViewTest, TheBagsBarFollowsTheSavedRadiation) {
    InventoryWindow* bag = InventoryWindow::Instance();
    platform::Slider* bar = BagBar();
    ASSERT_TRUE(bag && bar) << "the home's bag holds the radiation bar once the scene runs";
    EXPECT_EQ(bar->GetGameObject().Name(), "SliderRadiation");
    EXPECT_TRUE(bar->GetGameObject().GetTransform().IsChildOf(bag->GetGameObject().GetTransform()));
    ASSERT_TRUE(BarLabel(*bar));

    struct Case {
        float radiation;
        float shown;  // of a maximum of 100
        bool labelShown;
        const char* label;
    };
    const std::vector<Case> cases = {{30, 0.3f, true, "30"}, {12.6f, 0.126f, true, "13"}, {0, 0, false, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radiation);
        game::GameManager::Instance()->Stats().SetRadiation(c.radiation, true);
        Step(1);
        EXPECT_FLOAT_EQ(bar->Value(), c.shown);
        EXPECT_EQ(BarLabel(*bar)->GetGameObject().ActiveSelf(), c.labelShown);
        if (c.label) {
            EXPECT_EQ(BarLabel(*bar)->GetText(), c.label);
        }
    }
}

TEST_F(InventoryMainViewTest, OneViewOverLoadsBindingEachNewScene) {
    platform::WeakRef<InventoryMainView> first = InventoryMainView::Instance();
    ASSERT_TRUE(first.Get());
    EXPECT_EQ(first->lastSceneName, "HomeLocation");
    game::GameManager::Instance()->Stats().SetRadiation(40, true);
    ASSERT_TRUE(game::InventoryManager::Current()->AddItem(kAxe, "Test", 1));
    ASSERT_TRUE(game::InventoryManager::Current()->AddItem(kApple, "Test", 3));
    OpenBag();
    EXPECT_EQ(first->CountFilledSlots(), 2u);

    // The home loaded again: its own view gives way, the first binds nothing anew.
    platform::WeakRef<InventoryWindow> oldBag = InventoryWindow::Instance();
    ASSERT_TRUE(gametest::EnterHome(*game_));
    ASSERT_FALSE(oldBag.Get());
    EXPECT_EQ(InventoryMainView::Instance(), first.Get());
    EXPECT_EQ(platform::FindObjectsOfType<InventoryMainView>(true).size(), 1u);
    platform::Slider* homeBar = BagBar();
    ASSERT_TRUE(homeBar);
    EXPECT_FLOAT_EQ(homeBar->Value(), 0.4f);
    homeBar->SetValueWithoutNotify(0.9f);
    Step(5);
    EXPECT_FLOAT_EQ(homeBar->Value(), 0.9f) << "the same scene again is not bound anew";

    // The bag's slots are counted in the bag that runs now.
    OpenBag();
    EXPECT_EQ(first->CountFilledSlots(), 2u);

    // Another location: the loading scene is passed over, the location's bar is bound.
    game::GameManager::Instance()->Bus()->Publish(game::SceneLoadRequest("Level02"));
    ASSERT_TRUE(game_->Engine().RunUntil(
        [] { return platform::SceneManager::GetActiveScene().name == "Level02" && InventoryWindow::Instance(); }, 300));
    Step(3);
    ASSERT_TRUE(first.Get());
    EXPECT_EQ(first->lastSceneName, "Level02");
    platform::Slider* levelBar = BagBar();
    ASSERT_TRUE(levelBar);
    EXPECT_NE(levelBar, homeBar);
    EXPECT_FLOAT_EQ(levelBar->Value(), 0.4f);
    EXPECT_TRUE(BarLabel(*levelBar)->GetGameObject().ActiveSelf());
    OpenBag();
    EXPECT_EQ(first->CountFilledSlots(), 2u) << "the bag brought along holds what it held";
}

}  // namespace
