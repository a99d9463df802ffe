#pragma once
// A slot that only shows its item: no drag, no pickup, no cooldown; a tap that
// matches the unstack input is swallowed and nothing else acts. A shown item's
// name is drawn in white.

#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "screens/inventory/slots/ItemCollectionSlotUI.h"

namespace game::inventory {

class DisplayOnlySlot : public ItemCollectionSlotUI {
    HF_TYPE_BODY(DisplayOnlySlot)
public:
    // A decoration of the template; the slot does not read it.
    platform::WeakRef<platform::Image> extraImage;

    bool CheckMobileInput(MobileUIAction tap, EventType eventUsed, const platform::PointerEventData& eventData) override;
    void OnBeginDrag(platform::PointerEventData&) override {}
    void OnDrag(platform::PointerEventData&) override {}
    void OnEndDrag(platform::PointerEventData&) override {}
    void RepaintCooldown() override {}
    void Repaint() override;
};
HF_TYPE(DisplayOnlySlot, "Inventory.UI.DisplayOnlySlot", HF_BASES(ItemCollectionSlotUI), .module = "Game")
HF_RECORD_DERIVED(DisplayOnlySlot, ItemCollectionSlotUI, extraImage)

}  // namespace game::inventory
