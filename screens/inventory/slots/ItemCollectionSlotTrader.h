#pragma once
// A slot of a required-items list: it counts how much of its required item
// the player could bring ("{0}/{1}": what is at hand over what is asked).
// At hand is what the player holds, with the home's storage boxes while at
// home; an item already in the slot adds its stack, but never beyond what
// one stack of that item may hold.
//
// An empty slot hides its name and shows its empty sprite (nothing without
// one, or with hideIconWhenEmpty); a slot with an icon marker always shows
// its icon.

#include <cstdint>
#include <string>

#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "screens/inventory/slots/ItemCollectionSlot.h"

namespace platform {
class Image;
}

namespace game::inventory {

class ItemCollectionSlotTrader : public ItemCollectionSlot {
    HF_TYPE_BODY(ItemCollectionSlotTrader)
public:
    std::uint32_t requiredItemId = 0;
    std::string requiredText = "0";
    platform::WeakRef<platform::Image> iconMarker;

    std::uint32_t AvailableCount() const;
    // "{0}/{1}": AvailableCount() over requiredText.
    std::string AmountLabel() const;

    void Repaint() override;
    using ItemCollectionSlot::Repaint;
};
HF_TYPE(ItemCollectionSlotTrader, "Survival.Inventory.UI.ItemCollectionSlotTrader", HF_BASES(ItemCollectionSlot),
        .module = "Game")
HF_RECORD_DERIVED(ItemCollectionSlotTrader, ItemCollectionSlot, requiredItemId, requiredText, iconMarker)

}  // namespace game::inventory
