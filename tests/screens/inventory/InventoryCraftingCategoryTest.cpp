// The recipe list's category header in the home's blueprints window: a press
// folds the list away and turns the arrow over, a second press brings both
// back, and the window's current category becomes the header's.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "screens/crafting/blueprints/BlueprintsWindow.h"
#include "screens/inventory/windows/InventoryCraftingCategory.h"
#include "tests/game/ShippedHome.h"
#include "tests/screens/hud/tutorial/SeenCraftWindowMiniTutorial.h"
#include "tests/screens/inventory/BagInput.h"
#include "ui/windows/UIWindow.h"

namespace {

using game::inventory::InventoryCraftingCategory;

// Taps the category header in the shipped home and compares the list's active state, the arrow's
// sprite and rotation, and the window's category name. SetUp does its work in a fixed order: the
// mini tutorial is dealt with, the window is shown, and frames run before the header is looked up
// by object name. The tests then work through the header and window pointers it stored.
class RecipesHeader : public gametest::ShippedHome {
protected:
    void SetUp() override {
        ShippedHome::SetUp();
        gametest::SeenCraftWindowMiniTutorial();
        window = game::BlueprintsWindow::Instance();
        ASSERT_NE(window, nullptr);
        window->Window()->Show();
        Step(2);
        platform::GameObject* object = platform::GameObject::Find("RecipesHeader");
        ASSERT_NE(object, nullptr) << "the blueprints window heads its recipes";
        header = object->GetComponent<InventoryCraftingCategory>();
        // Arrow() and the test dereference both references unchecked, so a missing one has to end
        // the setup here.
        ASSERT_TRUE(header && header->arrow.Get() && header->content.Get());
    }
    void Step(int frames) { game_->Engine().StepFrames(frames); }
    void Press() {
        inventorytest::Tap(header->GetGameObject(), [this](int frames) { Step(frames); });
    }
    platform::Image& Arrow() { return *header->arrow.Get(); }

    game::BlueprintsWindow* window = nullptr;
    InventoryCraftingCategory* header = nullptr;
};

TEST_F(RecipesHeader, APressFoldsTheRecipesAndASecondOneBringsThemBack) {
    platform::GameObject& recipes = *header->content.Get();
    EXPECT_NE(header->ContentLayout(), nullptr);
    EXPECT_EQ(recipes.GetComponent<platform::LayoutElement>(), header->ContentLayout());
    platform::Sprite* firstSprite = Arrow().sprite;
    const platform::Quaternion firstTurn = Arrow().GetGameObject().GetTransform().LocalRotation();
    ASSERT_NE(firstSprite, nullptr);
    // Emptied so that "Hero" after the first press can only have been written by that press.
    window->CurrentCategoryName.clear();

    // The cases are consecutive presses, so the second starts from the folded state the first
    // left. Mind the sprites: the folded list shows expandedSprite and the unfolded one
    // collapsedSprite.
    struct Case {
        bool expanded;
        platform::Sprite* sprite;
        bool turned;
    } cases[] = {{false, header->expandedSprite, true}, {true, header->collapsedSprite, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expanded ? "unfolded" : "folded");
        Press();
        EXPECT_EQ(header->expanded, c.expanded);
        EXPECT_EQ(recipes.ActiveSelf(), c.expanded);
        EXPECT_EQ(Arrow().sprite, c.sprite);
        const platform::Quaternion turn = Arrow().GetGameObject().GetTransform().LocalRotation();
        // A half turn about x is the quaternion (1, 0, 0, 0), and no turn has x = 0. The absolute
        // value is taken because a quaternion and its negative are the same rotation, so a turned
        // arrow may read -1.
        EXPECT_NEAR(std::abs(turn.x), c.turned ? 1.0f : 0.0f, 1e-5f);
        EXPECT_EQ(window->CurrentCategoryName, "Hero");
    }
    EXPECT_EQ(Arrow().sprite, firstSprite) << "two presses restore the first arrow";
    const platform::Quaternion turn = Arrow().GetGameObject().GetTransform().LocalRotation();
    // For a turn about x, x and w are the sine and cosine of half the angle, so together they
    // settle the rotation.
    EXPECT_NEAR(turn.x, firstTurn.x, 1e-5f);
    EXPECT_NEAR(turn.w, firstTurn.w, 1e-5f);
}

}  // namespace
