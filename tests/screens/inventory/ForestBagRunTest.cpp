// Food eaten from the bag in the forest: what the item tables say hurts takes
// that much health through the character; the bag's Use is what the player taps.

#include <gtest/gtest.h>

#include "game/core/manager/GameManagerEnergyController.h"
#include "game/items/InventoryItemBase.h"
#include "platform/engine/GameObject.h"
#include "platform/input/InputScript.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/RectTransformUtility.h"
#include "screens/inventory/InventoryUIManager.h"
#include "screens/inventory/slots/ItemCollectionSlotUI.h"
#include "screens/inventory/slots/ItemCollectionView.h"
#include "tests/game/player/ForestRun.h"
#include "ui/windows/UIWindow.h"

namespace inventorytest {
namespace {

class ForestBagRun : public playertest::ForestRun {
protected:
    void Key(platform::KeyCode key) {
        platform::InputScript().Press(key).Wait(1).Release(key).Wait(1).Play();
        Steps(4);
    }
    void Click(const platform::GameObject& target) {
        const platform::Vector2 at =
            platform::RectTransformUtility::WorldToScreenPoint(nullptr, target.GetTransform().Position());
        platform::InputScript().MoveMouse(at).Wait(1).MouseDown(0, at).Wait(1).MouseUp(0, at).Wait(1).Play();
        Steps(5);
    }
    static platform::GameObject* SlotShowing(std::uint32_t itemId) {
        auto* found = platform::GameObject::Find("BagSlots");
        auto* view = found ? found->GetComponent<game::inventory::ItemCollectionView>() : nullptr;
        for (std::uint32_t i = 0; view && view->ViewOf(i); ++i) {
            game::inventory::ItemCollectionSlotUI* slot = view->ViewOf(i);
            if (slot->item() && slot->item()->ID() == itemId) return &slot->GetGameObject();
        }
        return nullptr;
    }
};

TEST_F(ForestBagRun, HarmfulFoodCostsTheHealthItsTableGives) {
    struct Case {
        const char* name;
        std::uint32_t itemId;
        std::int32_t lost;
    };
    const Case cases[] = {{"raw meat", 9, 5}, {"mushrooms", 14, 2}};
    for (const Case& c : cases) ASSERT_TRUE(Inventory().AddItem(c.itemId, "Test", 1));
    Key(platform::KeyCode::I);
    ASSERT_TRUE(game::inventory::InventoryUIManager::instance()->inventoryWindow->IsVisible());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Food that gives energy is eaten only below full energy.
        game::GameManager::Instance()->Energy().SpendEnergy(5, true, "Test");
        const std::int32_t before = Player().Health;
        platform::GameObject* slot = SlotShowing(c.itemId);
        ASSERT_NE(slot, nullptr);
        Click(*slot);
        platform::GameObject* use = platform::GameObject::Find("UseButton");
        ASSERT_NE(use, nullptr);
        Click(*use);
        EXPECT_EQ(Inventory().FindInLootCollections(c.itemId), nullptr) << "eaten";
        EXPECT_EQ(Player().Health, before - c.lost);
    }
    gametest::ExpectNoErrors(Game().log);
}

}  // namespace
}  // namespace inventorytest
