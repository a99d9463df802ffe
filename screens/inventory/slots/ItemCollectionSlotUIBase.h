#pragma once
// The base of every slot view shown on screen: one pooled view per visible
// slot of an item collection. It keeps the slot's item, index and collection;
// in a collection that does not work by references its setters keep the
// item's own position (ItemCollection, ItemIndex) equal to the slot's, so the
// order in which they are set matters: the item's position is written only by
// a setter that finds all three present.
//
// Items belong to the ItemWorld; the view only points at them.

#include <cstdint>

#include "game/items/collections/ICollectionItem.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/ui/events/EventInterfaces.h"
#include "ui/general/pools/IPoolable.h"

namespace game {
class IItemBase;
}

namespace game::inventory {

class ItemCollectionSlotUIBase : public platform::Behaviour,
                                 public ICollectionItem,
                                 public general::IPoolable,
                                 public platform::ISelectHandler {
    HF_TYPE_BODY(ItemCollectionSlotUIBase)
public:
    InventoryItemBase* item() const override { return item_; }
    void item(InventoryItemBase* value) override;
    std::uint32_t index() const override { return index_; }
    void index(std::uint32_t value) override;
    ItemCollectionBase* itemCollection() const override { return itemCollection_; }
    void itemCollection(ItemCollectionBase* value) override;

    // Stores the definition shown instead of a real item; the count is drawn by the slot view.
    virtual void Repaint(const IItemBase* definition, std::uint32_t count);
    using ICollectionItem::Repaint;
    // The shown definition when set, else the item's own; null on an empty slot.
    const IItemBase* GetShownDefinition() const;

    void ResetStateForPool() override {}
    // Selects another selectable control on the same object, when there is one.
    void Select() override;
    void OnSelect(platform::BaseEventData&) override {}

protected:
    InventoryItemBase* item_ = nullptr;
    const IItemBase* shownDefinition_ = nullptr;
    std::uint32_t index_ = 0;
    ItemCollectionBase* itemCollection_ = nullptr;
};
HF_TYPE(ItemCollectionSlotUIBase, "Tessary.Inventory.UI.ItemCollectionSlotUIBase", HF_BASES(platform::Behaviour))

// A slot of a collection that has no view: the same three properties under the
// same rules; the trigger operations only warn.
class ItemCollectionSlotData : public ICollectionItem {
public:
    static constexpr const char* kTriggerWarning = "Trigger actions can't be used on data wrapper.";

    InventoryItemBase* item() const override { return item_; }
    void item(InventoryItemBase* value) override;
    std::uint32_t index() const override { return index_; }
    void index(std::uint32_t value) override;
    ItemCollectionBase* itemCollection() const override { return itemCollection_; }
    void itemCollection(ItemCollectionBase* value) override;
    void TriggerContextMenu() override;
    void TriggerUnstack(ItemCollectionBase*, std::int32_t) override;
    void TriggerDrop(bool) override;
    void TriggerUse() override;
    void Repaint() override {}
    void Select() override {}

private:
    InventoryItemBase* item_ = nullptr;
    std::uint32_t index_ = 0;
    ItemCollectionBase* itemCollection_ = nullptr;
};

}  // namespace game::inventory
