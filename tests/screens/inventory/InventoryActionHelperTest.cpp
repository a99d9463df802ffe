// Moving items by selection on a headless inventory screen: the first press
// selects and tints, the second swaps or merges; nothing acts while UI input
// is limited elsewhere, and a selected slot view that goes is never reached.

#include <gtest/gtest.h>

#include "platform/engine/ObjectApi.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "screens/inventory/slots/InventoryActionHelper.h"
#include "tests/screens/inventory/InventoryUiFixture.h"
#include "ui/general/InputManager.h"

namespace inventoryuitest {
namespace {

using game::inventory::InventoryActionHelper;

// Drives InventoryActionHelper without a pointer: Point makes a slot view the event system's
// selected object, and Press then acts on whatever is selected there. Press takes no argument, so
// Point has to come before it. The selected slot and the UI input limits are reached through
// static calls rather than through one helper, which is why the destructor clears both between
// tests.
class InventoryActionHelperTest : public InventoryUiFixture {
protected:
    InventoryActionHelperTest() {
        helper = &GameObject::Create("Helper").AddComponent<InventoryActionHelper>();
    }
    ~InventoryActionHelperTest() override {
        game::general::InputManager::ClearUiInputLimits();
        helper->Select(nullptr);
    }
    // The slot view with a button tinting its background, selected in the event system.
    ItemCollectionSlotUI& Point(const Shown& shown, std::uint32_t index) {
        ItemCollectionSlotUI& slot = ViewOf(shown, index);
        auto* button = slot.GetGameObject().GetComponent<platform::Button>();
        // A second Point on the same slot view reuses its button. The target graphic has to be the
        // slot's own image, because Tint reads the colour back from that image.
        if (!button) {
            button = &slot.GetGameObject().AddComponent<platform::Button>();
            button->targetGraphic = slot.GetGameObject().GetComponent<platform::Image>();
        }
        platform::EventSystem::current()->SetSelectedGameObject(&slot.GetGameObject());
        return slot;
    }
    platform::Color Tint(ItemCollectionSlotUI& slot) {
        return slot.GetGameObject().GetComponent<platform::Image>()->color;
    }

    InventoryActionHelper* helper = nullptr;
};

TEST_F(InventoryActionHelperTest, APressSelectsAndASecondPressSwapsThenRestoresTheTint) {
    game::InventoryItemBase& apples = parts.Put(*bag, 0, itemstest::kApple, 3);
    ItemCollectionSlotUI& first = Point(bag, 0);
    // Read before the press, which changes the colour; the last check needs the untinted value.
    const platform::Color before = Tint(first);
    helper->Press();
    EXPECT_EQ(InventoryActionHelper::selectedSlot(), &first);
    EXPECT_EQ(Tint(first), helper->selectedColor);

    // Nothing was put in chest slot 2, so the swap moves the apples there and leaves bag slot 0
    // empty.
    Point(chest, 2);
    helper->Press();
    EXPECT_EQ(chest->Item(2u).item(), &apples);
    EXPECT_EQ(bag->Item(0u).item(), nullptr);
    EXPECT_EQ(InventoryActionHelper::selectedSlot(), nullptr);
    EXPECT_EQ(Tint(first), before);
}

TEST_F(InventoryActionHelperTest, NothingActsWhileUiInputIsLimitedElsewhere) {
    game::InventoryItemBase& apples = parts.Put(*bag, 0, itemstest::kApple, 3);
    GameObject& dialog = GameObject::Create("Dialog");
    struct Case {
        const char* name;
        bool limited;
        bool selected;
    } cases[] = {{"blocked", true, false}, {"allowed", false, true}};
    // The order matters: the allowed case leaves a slot selected, so a blocked case after it would
    // start with a selection and fail its null check.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.limited) game::general::InputManager::LimitUiInputTo(&dialog);
        else game::general::InputManager::ClearUiInputLimits();
        Point(bag, 0);
        helper->Press();
        EXPECT_EQ(InventoryActionHelper::selectedSlot() != nullptr, c.selected);
    }
    // Selecting alone moves nothing, so the apples are still in their slot after both cases.
    EXPECT_EQ(bag->Item(0u).item(), &apples);
}

TEST_F(InventoryActionHelperTest, ASelectedSlotThatGoesIsNotReached) {
    parts.Put(*chest, 4, itemstest::kWood, 2);
    ItemCollectionSlotUI& slot = Point(chest, 4);
    helper->Press();
    ASSERT_EQ(InventoryActionHelper::selectedSlot(), &slot);
    chest.view->Unbind();
    // The object goes at once, with no frame in between, so the next check sees the selection
    // right after the loss.
    platform::DestroyImmediate(slot.GetGameObject());
    EXPECT_EQ(InventoryActionHelper::selectedSlot(), nullptr);
    // Bag slot 1 holds nothing here; an empty slot can be selected too.
    Point(bag, 1);
    helper->Press();  // starts a new selection instead of reaching the old one
    EXPECT_EQ(InventoryActionHelper::selectedSlot(), &ViewOf(bag, 1));
}

TEST_F(InventoryActionHelperTest, SelectingTheFirstOfAnEmptyCollectionWarns) {
    // A collection of zero slots has no first slot to select, so the call has to end in the
    // warning.
    auto empty = itemstest::ItemCatalogueParts::MakeCollection(0, "Empty");
    helper->SelectFirst(*empty);
    EXPECT_TRUE(log.Contains("Collection has no items, can't select first Item.", platform::LogLevel::Warning));
}

}  // namespace
}  // namespace inventoryuitest
