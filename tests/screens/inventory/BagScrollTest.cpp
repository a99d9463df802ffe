// The shipped home's bag scrolls its grid: once bags add rows beyond the
// window the grid moves under its viewport, and a frame after the bag's size
// changes (a bag put on or taken off) the grid is back at its top row.

#include <gtest/gtest.h>

#include "game/items/collections/InventoryUI.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "platform/ui/widgets/Scrollbar.h"
#include "screens/inventory/InventoryUIManager.h"
#include "screens/inventory/slots/ItemCollectionSlotUI.h"
#include "screens/inventory/slots/ItemCollectionView.h"
#include "tests/screens/inventory/ShippedHomeWithBag.h"
#include "ui/windows/UIWindow.h"

namespace inventorytest {
namespace {

class BagScroll : public ShippedHomeWithBag {
protected:
    static float TopOf(const platform::GameObject& object) {
        return object.GetComponent<platform::RectTransform>()->GetWorldCorners()[2].y;
    }
};

TEST_F(BagScroll, ABagGrownPastTheWindowScrollsAndGoesBackToItsTopWhenResized) {
    PressKey(platform::KeyCode::I, Stepper());
    ASSERT_TRUE(game::inventory::InventoryUIManager::instance()->inventoryWindow->IsVisible());
    platform::GameObject* grid = platform::GameObject::Find("BagSlots");
    ASSERT_NE(grid, nullptr);
    auto* scroll = grid->GetComponent<platform::ScrollRect>();
    ASSERT_NE(scroll, nullptr) << "the bag's grid has a scroll view";
    ASSERT_NE(scroll->verticalScrollbar.Get(), nullptr);
    platform::GameObject* viewport = platform::GameObject::Find("BagViewport");
    ASSERT_NE(viewport, nullptr);
    auto* view = grid->GetComponent<game::inventory::ItemCollectionView>();
    auto* bag = dynamic_cast<game::InventoryUI*>(view->Collection());
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->scrollView.Get(), scroll) << "the bag knows the scroll view that shows it";

    // Eight rows of 110 do not fit the window's 650.
    const std::uint32_t size = bag->CollectionSize();
    ASSERT_TRUE(bag->Resize(40, true));
    Step(3);
    const float viewTop = TopOf(*viewport);
    EXPECT_NEAR(TopOf(view->ViewOf(0)->GetGameObject()), viewTop, 15) << "the first row at the top";
    scroll->SetVerticalNormalizedPosition(0);
    Step(1);
    EXPECT_GT(TopOf(view->ViewOf(0)->GetGameObject()), viewTop + 100) << "scrolled down, the first row is gone";

    // A bag taken off: the grid goes back to its top a frame later.
    ASSERT_TRUE(bag->Resize(35, true));
    Step(3);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 0.01f);
    EXPECT_NEAR(TopOf(view->ViewOf(0)->GetGameObject()), viewTop, 15);

    ASSERT_TRUE(bag->Resize(size, true));
    Step(3);
    gametest::ExpectNoErrors(Game().log);
}

}  // namespace
}  // namespace inventorytest
