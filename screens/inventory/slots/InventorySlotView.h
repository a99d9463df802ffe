#pragma once
// A slot that shows a required item with a marker, a highlight, a count and a
// tinted icon, set by the screen that owns it. It ignores every interaction
// and keeps what the setters drew when its collection repaints.

#include <cstdint>
#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/math/Color.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "screens/inventory/slots/ItemCollectionSlot.h"

namespace game::inventory {

class InventorySlotView : public ItemCollectionSlot {
    HF_TYPE_BODY(InventorySlotView)
public:
    platform::WeakRef<platform::GameObject> marker;
    platform::WeakRef<platform::GameObject> highlight;

    std::uint32_t ItemId() const { return itemId_; }
    void ItemId(std::uint32_t value) { itemId_ = value; }

    void SetMarkerActive(bool isActive);
    void SetHighlightActive(bool isActive);
    void SetCountText(std::string text, platform::Color colour);
    void SetIcon(platform::Sprite* sprite, platform::Color colour);
    // The bound item's stack, 0 without one.
    std::uint32_t GetStackSize() const;

    void TriggerDrop(bool) override {}
    void TriggerUnstack(ItemCollectionBase*, std::int32_t) override {}
    void TriggerContextMenu() override {}
    void TriggerUse() override {}
    void Repaint() override {}
    void Repaint(const IItemBase*, std::uint32_t) override {}
    void RepaintCooldown() override {}
    void OnBeginDrag(platform::PointerEventData&) override {}
    void OnDrag(platform::PointerEventData&) override {}
    void OnEndDrag(platform::PointerEventData&) override {}
    bool CheckMobileInput(MobileUIAction, EventType, const platform::PointerEventData&) override { return true; }

private:
    std::uint32_t itemId_ = 0;
};
HF_TYPE(InventorySlotView, "Inventory.UI.InventorySlotView", HF_BASES(ItemCollectionSlot), .module = "Game")
HF_RECORD_DERIVED(InventorySlotView, ItemCollectionSlot, marker, highlight)

}  // namespace game::inventory
