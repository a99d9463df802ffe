/*
 * Draws a slot whose owner decides what it shows: the setters write straight into the widgets, and
 * a widget that is unset or gone is skipped. Only the stack size is read from the bound item.
 */
#include "screens/inventory/slots/InventorySlotView.h"

#include "game/items/InventoryItemBase.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

namespace game::inventory {

namespace {
// An object already in the wanted state is left alone, so repeated calls do not activate it again.
void Show(platform::GameObject* object, bool on) {
    if (object && object->ActiveSelf() != on) object->SetActive(on);
}
}  // namespace

void InventorySlotView::SetMarkerActive(bool isActive) { Show(marker.Get(), isActive); }

void InventorySlotView::SetHighlightActive(bool isActive) { Show(highlight.Get(), isActive); }

void InventorySlotView::SetCountText(std::string text, platform::Color colour) {
    if (platform::Text* label = amountText.Get()) {
        label->SetText(std::move(text));
        label->color = colour;
    }
}

void InventorySlotView::SetIcon(platform::Sprite* sprite, platform::Color colour) {
    if (platform::Image* image = icon.Get()) {
        image->sprite = sprite;
        image->color = colour;
    }
}

std::uint32_t InventorySlotView::GetStackSize() const {
    // An item that is still bound but no longer alive counts as 0 too.
    const InventoryItemBase* held = item();
    return held && held->IsAlive() ? held->CurrentStackSize() : 0;
}

}  // namespace game::inventory
