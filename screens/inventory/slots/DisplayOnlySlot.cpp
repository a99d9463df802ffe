/*
 * Taps are only tested against the unstack input, and painting is left to the base slot apart from
 * the name's colour.
 */
#include "screens/inventory/slots/DisplayOnlySlot.h"

#include "platform/ui/widgets/Text.h"
#include "screens/inventory/InventorySettingsManager.h"

namespace game::inventory {

bool DisplayOnlySlot::CheckMobileInput(MobileUIAction tap, EventType eventUsed,
                                       const platform::PointerEventData& eventData) {
    return InventorySettingsManager::Current().unstackInput.Matches(tap, eventUsed, &eventData);
}

void DisplayOnlySlot::Repaint() {
    // The base paints first, so the white set below has the last word on the name's colour.
    ItemCollectionSlotUI::Repaint();
    if (item())
        if (platform::Text* name = itemNameText.Get()) name->color = platform::Color{1, 1, 1, 1};
}

}  // namespace game::inventory
