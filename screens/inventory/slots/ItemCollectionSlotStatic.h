#pragma once
// A slot that cannot be dragged or picked up: the rows of the repair windows.
// Besides the item it draws how much durability is left (of the item's
// durability stat) and its condition; a full condition shows no bar while
// hideDurabilityWhenZero is on. The stack of a repair kit shown in the kit's
// own container is always counted out, 0 included.
//
// A row shows an item the player keeps in another collection: a tap on it
// never uses, splits or drops that item (the row's button selects it). The
// item is held weakly: one that leaves the world leaves the row empty.

#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "screens/inventory/slots/ItemCollectionSlotUI.h"

namespace platform {
class Button;
class Slider;
}

namespace game::inventory {

class ItemCollectionSlotStatic : public ItemCollectionSlotUI {
    HF_TYPE_BODY(ItemCollectionSlotStatic)
public:
    // The collection whose kit stack is always shown.
    static constexpr const char* kKitContainer = "RepairKitContainer";

    platform::WeakRef<platform::Button> button;
    platform::WeakRef<platform::Image> image;
    platform::WeakRef<platform::Text> text;
    platform::WeakRef<platform::Slider> durabilityBar;
    platform::WeakRef<platform::Slider> conditionBar;
    bool hideDurabilityWhenZero = true;

    InventoryItemBase* item() const override { return held_.Get(); }
    void item(InventoryItemBase* value) override;

    bool CheckMobileInput(MobileUIAction tap, EventType eventUsed, const platform::PointerEventData& eventData) override;
    void OnBeginDrag(platform::PointerEventData&) override {}
    void OnDrag(platform::PointerEventData&) override {}
    void OnEndDrag(platform::PointerEventData&) override {}
    void TriggerUse() override {}
    void TriggerUnstack(ItemCollectionBase*, std::int32_t) override {}
    void TriggerDrop(bool) override {}
    void Repaint() override;

private:
    platform::WeakRef<InventoryItemBase> held_;
};
HF_TYPE(ItemCollectionSlotStatic, "Survival.Inventory.UI.ItemCollectionSlotStatic", HF_BASES(ItemCollectionSlotUI),
        .module = "Game")
HF_RECORD_DERIVED(ItemCollectionSlotStatic, ItemCollectionSlotUI, button, image, text, durabilityBar, conditionBar,
                  hideDurabilityWhenZero)

}  // namespace game::inventory
