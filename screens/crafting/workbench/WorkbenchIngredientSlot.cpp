/*
 * Paints one slot from two sources: the item its collection holds, and the row's item and amount
 * the panel set. SetDefault stores the row and repaints; Repaint asks ShowsDefault which of the
 * two to draw and passes the numbers to SetText. Taps arrive through a click relay that
 * SetDescribable connects or disconnects.
 */
#include "screens/crafting/workbench/WorkbenchIngredientSlot.h"

#include <string>

#include "game/crafting/description/ItemDescriptionController.h"
#include "game/items/IItemBase.h"
#include "game/items/InventoryItemBase.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Image.h"
#include "screens/hud/back/SlotClickRelay.h"

namespace game {

namespace {

constexpr platform::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

void WorkbenchIngredientSlot::SetDefault(const IItemBase* defaultItem, std::uint32_t count) {
    DefaultItem = defaultItem;
    needCount = count;
    Repaint();
}

bool WorkbenchIngredientSlot::ShowsDefault() const {
    const InventoryItemBase* held = item();
    // With no row set, a held item counts as fitting and is drawn as itself.
    return !held || (DefaultItem && held->ID() != DefaultItem->ID());
}

void WorkbenchIngredientSlot::Repaint() {
    platform::Image* image = icon.Get();
    if (!ShowsDefault()) {
        // The slot's own item: the bag slot's look, in the item's colours.
        shownDefinition_ = nullptr;
        ItemCollectionSlot::Repaint();
        if (image) image->SetColor(itemIconColor);
        // item() cannot be null here: ShowsDefault is true for an empty slot.
        SetText(needCount, item()->CurrentStackSize());
        return;
    }
    if (DefaultItem) {
        inventory::ItemCollectionSlotUI::Repaint(DefaultItem, needCount);
        if (image) image->SetColor(defaultIconColor);
        // The count is 0 even when another item lies in the slot, since that stack does not serve
        // this row: a need of 5 reads "0/5".
        SetText(needCount, 0);
        return;
    }
    inventory::ItemCollectionSlotUI::Repaint(nullptr, 0);
    if (image) {
        image->sprite = nullptr;
        // White undoes the tint that an earlier ghost left on the image.
        image->SetColor(kWhite);
    }
    if (platform::Text* text = countText.Get()) text->SetText("");
}

void WorkbenchIngredientSlot::SetActive(bool isActive) {
    SetActive(icon.Get(), isActive);
    SetActive(countText.Get(), isActive);
}

void WorkbenchIngredientSlot::SetText(std::uint32_t need, std::uint32_t current) {
    platform::Text* text = countText.Get();
    if (!text) return;
    text->SetText(std::to_string(current) + "/" + std::to_string(need));
    // An exact match is enough: 5/5 takes enoughColor, 4/5 missingColor.
    text->SetColor(current < need ? missingColor : enoughColor);
}

void WorkbenchIngredientSlot::SetHighlight(bool isActive) {
    if (platform::GameObject* mark = highlightMark.Get()) mark->SetActive(isActive);
}

void WorkbenchIngredientSlot::SetDescribable(bool on) {
    describable_ = on;
    auto* relay = GetGameObject().GetComponent<hud::SlotClickRelay>();
    if (!relay) relay = &GetGameObject().AddComponent<hud::SlotClickRelay>();
    const platform::Delegate<void(inventory::ItemCollectionSlot*)> listener(this,
                                                                            &WorkbenchIngredientSlot::OnRelayClicked);
    // Removed before it is added, because the panel calls this at every refresh and one tap must
    // open the description once.
    relay->RemoveClicked(listener);
    if (on) relay->AddClicked(listener);
}

void WorkbenchIngredientSlot::OnRelayClicked(inventory::ItemCollectionSlot*) {
    if (!describable_ || !DefaultItem) return;
    if (ItemDescriptionController* description = ItemDescriptionController::Controller())
        description->ShowItem(DefaultItem, GetGameObject().GetComponent<platform::RectTransform>());
}

} // namespace game
