/*
 * Folds and unfolds one category of crafting rows when its button is clicked. Awake hooks the
 * button up and makes sure the rows' object has a layout element; Toggle then swaps the arrow,
 * flips expanded, shows or hides the rows and tells the crafting window which category was used.
 * The button listener lasts until OnDestroy.
 */
#include "screens/inventory/windows/InventoryCraftingCategory.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/runtime/Delegate.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "screens/crafting/standard/CraftingWindowStandardUI.h"

namespace game::inventory {

InventoryCraftingCategory::~InventoryCraftingCategory() = default;

void InventoryCraftingCategory::Awake() {
    if (platform::GameObject* rows = content.Get()) {
        platform::LayoutElement* layout = rows->GetComponent<platform::LayoutElement>();
        // Uses the layout element already on the rows' object and adds one only when there is
        // none.
        contentLayout_ = layout ? layout : &rows->AddComponent<platform::LayoutElement>();
    }
    if (platform::Button* b = button.Get())
        b->onClick.AddListener(platform::Delegate<void()>(this, &InventoryCraftingCategory::Toggle));
    if (stretchToParent) StretchToParent();
}

void InventoryCraftingCategory::OnDestroy() {
    // Removal needs a delegate of the same object and method as the one added in Awake.
    if (platform::Button* b = button.Get())
        b->onClick.RemoveListener(platform::Delegate<void()>(this, &InventoryCraftingCategory::Toggle));
}

void InventoryCraftingCategory::Toggle() {
    platform::Image* image = arrow.Get();
    // The arrow changes only when the image and both sprites are set; folding works without them.
    if (image && collapsedSprite && expandedSprite) {
        // expanded still holds the state before the click here: an open category gets
        // expandedSprite with the half turn, then closes below.
        image->sprite = expanded ? expandedSprite : collapsedSprite;
        // Half a turn about x flips the arrow over.
        image->GetGameObject().GetTransform().SetLocalRotation(
            expanded ? platform::Quaternion::Euler(180.0f, 0.0f, 0.0f) : platform::Quaternion::Identity());
    }
    expanded = !expanded;
    if (platform::GameObject* rows = content.Get()) rows->SetActive(expanded);
    // Set on closing as well as on opening, so the window holds the last category clicked, open or
    // not.
    if (CraftingWindowStandardUI* window = CraftingWindowStandardUI::Instance()) window->CurrentCategoryName = categoryName;
}

void InventoryCraftingCategory::StretchToParent() {
    auto* rect = GetComponent<platform::RectTransform>();
    if (!rect) return;
    // Anchors on the parent's opposite corners with no offset and no size difference make the
    // rectangle match the parent and follow its size: in a 400 by 300 parent it is 400 by 300.
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta({0, 0});
}

}  // namespace game::inventory
