// The home's blueprints window as the player sees it: the recipe rows stay
// inside the window (the list clips them), the title names the category the
// list shows, and no blank white square (an image with no sprite: a recipe
// whose item has no icon, the HUD's idle inner-voice icon) shows over it,
// with the list open or folded; arrows tell of more rows above and below,
// and the detail's grids fit five cells across.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/crafting/BlueprintCatalog.h"
#include "game/crafting/CraftingCategoryEntity.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/layout/GridLayoutGroup.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Mask.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "platform/ui/widgets/Text.h"
#include "screens/crafting/blueprints/BlueprintsWindow.h"
#include "tests/game/ShippedHome.h"
#include "tests/screens/inventory/BagInput.h"
#include "ui/inventory/components/ScrollHintArrows.h"
#include "ui/layout/GridCellFitter.h"
#include "ui/windows/UIWindow.h"

namespace {

class BlueprintsWindowLayout : public gametest::ShippedHome {
protected:
    void SetUp() override {
        ShippedHome::SetUp();
        window = game::BlueprintsWindow::Instance();
        ASSERT_NE(window, nullptr);
        platform::GameObject* craft = platform::GameObject::Find("CraftButton");
        ASSERT_NE(craft, nullptr) << "the home HUD has the craft button";
        inventorytest::Tap(*craft, [this](int frames) { Step(frames); });
        Step(5);
        ASSERT_TRUE(window->Window()->IsVisible()) << "the craft button opens the blueprints window";
    }
    void Step(int frames) { game_->Engine().StepFrames(frames); }
    static platform::Rect WorldRect(const platform::RectTransform& rect) {
        const auto corners = rect.GetWorldCorners();
        return platform::Rect(corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y);
    }
    // The shown images over the window that draw a plain white square: no
    // sprite, a white tint.
    std::vector<std::string> BlankWhiteImages() const {
        std::vector<std::string> found;
        const platform::Rect windowRect = WorldRect(*window->GetGameObject().GetComponent<platform::RectTransform>());
        for (platform::Image* image : platform::FindObjectsOfType<platform::Image>())
            if (image->IsActiveAndEnabled() && !image->ActiveSprite() && image->color.r > 0.9f &&
                image->color.g > 0.9f && image->color.b > 0.9f && image->color.a > 0.3f &&
                image->GetComponent<platform::RectTransform>() &&
                WorldRect(*image->GetComponent<platform::RectTransform>()).Overlaps(windowRect))
                found.push_back(image->GetGameObject().Name() + " in " +
                                image->GetTransform().Parent()->GetGameObject().Name());
        return found;
    }

    game::BlueprintsWindow* window = nullptr;
};

// The rows outrun the list's height, so the list must clip them to a rect
// that lies inside the window.
TEST_F(BlueprintsWindowLayout, TheRecipeRowsStayInsideTheWindow) {
    platform::Transform* rows = window->BlueprintRowsContainer.Get();
    ASSERT_NE(rows, nullptr);
    ASSERT_GT(rows->ChildCount(), 0);
    platform::ScrollRect* list = rows->GetGameObject().GetComponentInParent<platform::ScrollRect>();
    ASSERT_NE(list, nullptr) << "the rows sit in a scroll view";
    EXPECT_NE(list->GetGameObject().GetComponent<platform::RectMask2D>(), nullptr) << "the scroll view clips its rows";
    const platform::Rect shownRect = WorldRect(*list->GetGameObject().GetComponent<platform::RectTransform>());
    const platform::Rect windowRect = WorldRect(*window->GetGameObject().GetComponent<platform::RectTransform>());
    EXPECT_GE(shownRect.XMin(), windowRect.XMin());
    EXPECT_GE(shownRect.YMin(), windowRect.YMin()) << "the list ends above the window's bottom edge";
    EXPECT_LE(shownRect.XMax(), windowRect.XMax());
    EXPECT_LE(shownRect.YMax(), windowRect.YMax());
    float lowest = shownRect.YMax();
    for (int i = 0; i < rows->ChildCount(); ++i)
        if (auto* row = rows->GetChild(i)->GetGameObject().GetComponent<platform::RectTransform>();
            row && row->GetGameObject().ActiveSelf())
            lowest = std::min(lowest, WorldRect(*row).YMin());
    EXPECT_LT(lowest, windowRect.YMin()) << "the shipped list is longer than the window, so the clip matters";
}

// The title names the list's category, as its header does, not the last
// hero category merged into it.
TEST_F(BlueprintsWindowLayout, TheTitleNamesTheListedCategory) {
    platform::Text* title = window->CategoryTitleText.Get();
    ASSERT_NE(title, nullptr);
    const game::ICraftingCategory* hero = game::BlueprintCatalog::Instance()->GetCategory("Hero");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(title->GetText(), hero->NameLocalize());
    EXPECT_EQ(title->GetText(), "Hero");
}

TEST_F(BlueprintsWindowLayout, NoBlankSquareShowsOverTheWindowOpenOrFolded) {
    EXPECT_EQ(BlankWhiteImages(), std::vector<std::string>{});
    platform::GameObject* header = platform::GameObject::Find("RecipesHeader");
    ASSERT_NE(header, nullptr);
    inventorytest::Tap(*header, [this](int frames) { Step(frames); });
    Step(2);
    EXPECT_EQ(BlankWhiteImages(), std::vector<std::string>{});
}

// The list's arrows tell of rows above and below: at the top only the lower one
// shows, at the end only the upper one.
TEST_F(BlueprintsWindowLayout, TheListsArrowsShowWhereMoreRowsLie) {
    platform::Transform* rows = window->BlueprintRowsContainer.Get();
    ASSERT_NE(rows, nullptr);
    auto* arrows = rows->GetGameObject().GetComponentInParent<game::inventory::ScrollHintArrows>();
    ASSERT_NE(arrows, nullptr) << "the recipe list has its arrows";
    platform::GameObject* up = arrows->topArrow.Get();
    platform::GameObject* down = arrows->bottomArrow.Get();
    ASSERT_TRUE(up && down);
    platform::RectTransform& content = *arrows->content.Get();
    const float hidden = content.Size().y - arrows->viewport.Get()->Size().y;
    ASSERT_GT(hidden, arrows->margin) << "the rows outrun the list";
    struct Case {
        const char* where;
        float y;
        bool up, down;
    };
    for (const Case& c : {Case{"the top", 0, false, true}, Case{"the middle", hidden / 2, true, true},
                          Case{"the end", hidden, true, false}}) {
        content.anchoredPosition.y = c.y;
        Step(1);
        EXPECT_EQ(up->ActiveSelf(), c.up) << c.where;
        EXPECT_EQ(down->ActiveSelf(), c.down) << c.where;
    }
}

// The blueprint's results and requirements fit five cells across their 500 wide row.
TEST_F(BlueprintsWindowLayout, TheDetailGridsFitFiveCellsAcross) {
    int fitted = 0;
    for (game::layout::GridCellFitter* fitter : platform::FindObjectsOfType<game::layout::GridCellFitter>(true)) {
        auto* grid = dynamic_cast<platform::GridLayoutGroup*>(fitter->target.Get());
        if (!grid || !grid->GetGameObject().GetComponentInParent<game::BlueprintsWindow>(true)) continue;
        SCOPED_TRACE(grid->GetGameObject().Name());
        ++fitted;
        const float width = grid->GetComponent<platform::RectTransform>()->Size().x;
        EXPECT_NEAR(grid->cellSize.x, 500 / 5.4f, 1e-3f);
        EXPECT_NEAR(grid->cellSize.y, grid->cellSize.x, 1e-3f);
        EXPECT_NEAR(grid->spacing.x, grid->cellSize.x * 0.1f, 1e-3f);
        EXPECT_NEAR(5 * grid->cellSize.x + 4 * grid->spacing.x, width, 1e-2f) << "five cells fill the row";
    }
    EXPECT_EQ(fitted, 2) << "the results and the requirements";
}

}  // namespace
