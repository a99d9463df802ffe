/*
 * Draws an item that is kept in another collection. Setting the item records it weakly and passes
 * it to the base; Repaint then draws from that record and adds the wear bars to the base's look.
 */
#include "screens/inventory/slots/ItemCollectionSlotStatic.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "game/items/InventoryItemBase.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "platform/ui/widgets/Slider.h"
#include "platform/ui/widgets/Text.h"
#include "screens/inventory/InventorySettingsManager.h"

namespace game::inventory {

void ItemCollectionSlotStatic::item(InventoryItemBase* value) {
    // Recorded first, so that item() already gives the new item during the base call.
    held_ = value;
    ItemCollectionSlotUI::item(value);
}

bool ItemCollectionSlotStatic::CheckMobileInput(MobileUIAction tap, EventType eventUsed,
                                                const platform::PointerEventData& eventData) {
    // A matching tap counts as handled only when the row has an item, and nothing is split.
    return InventorySettingsManager::Current().unstackInput.Matches(tap, eventUsed, &eventData) && item();
}

void ItemCollectionSlotStatic::Repaint() {
    ItemCollectionSlotUI::Repaint();
    const InventoryItemBase* held = item();
    if (!held) {
        // The base's empty look does not cover the two bars, so they are hidden here.
        SetActive(durabilityBar.Get(), false);
        SetActive(conditionBar.Get(), false);
        return;
    }
    if (held->ItemCollection && held->ItemCollection->collectionName == kKitContainer)
        if (platform::Text* amount = amountText.Get()) {
            amount->SetText(std::to_string(held->CurrentStackSize()));
            SetActive(amount, true);
        }
    if (platform::Slider* bar = durabilityBar.Get()) {
        const std::int32_t max = std::max(held->DurabilityStatValue(), 0);
        bar->minValue = 0;
        bar->maxValue = static_cast<float>(max);
        // With a maximum of 50 and a wear of 20 the bar shows 30; wear beyond the maximum stops at
        // 0.
        bar->SetValueWithoutNotify(static_cast<float>(std::max(max - held->CurrentDurability, 0)));
        SetActive(bar, max != 0 || !hideDurabilityWhenZero);
    }
    if (platform::Slider* bar = conditionBar.Get()) {
        const std::int32_t condition = std::clamp(held->CurrentCondition, 0, 100);
        bar->minValue = 0;
        bar->maxValue = 100;
        bar->SetValueWithoutNotify(static_cast<float>(condition));
        // A condition of 0 keeps its bar here, unlike in ItemCollectionSlot, which hides it at 0.
        SetActive(bar, !(condition == 100 && hideDurabilityWhenZero));
    }
}

}  // namespace game::inventory
