#pragma once
// A slot of a collection: the slot views implement it. CollectionSlot is the
// plain slot a collection makes when it has no view template.

#include <cstdint>

namespace game {

class InventoryItemBase;
class ItemCollectionBase;

class ICollectionItem {
public:
    virtual ~ICollectionItem() = default;

    virtual InventoryItemBase* item() const = 0;
    // In a collection that does not use references this also sets the item's
    // ItemCollection and ItemIndex to this slot's.
    virtual void item(InventoryItemBase* value) = 0;
    virtual ItemCollectionBase* itemCollection() const = 0;
    virtual void itemCollection(ItemCollectionBase* value) = 0;
    virtual std::uint32_t index() const = 0;
    virtual void index(std::uint32_t value) = 0;
    virtual void TriggerContextMenu() = 0;
    // toIndex -1: any free slot.
    virtual void TriggerUnstack(ItemCollectionBase* toCollection, std::int32_t toIndex) = 0;
    virtual void TriggerDrop(bool useRaycast) = 0;
    virtual void TriggerUse() = 0;
    // Redraws the slot from its item.
    virtual void Repaint() = 0;
    virtual void Select() = 0;
};

// A slot without a view: it keeps its item and counts its repaints. Use drops
// and uses its item; unstacking and menus belong to the slot views.
class CollectionSlot : public ICollectionItem {
public:
    InventoryItemBase* item() const override { return item_; }
    void item(InventoryItemBase* value) override;
    ItemCollectionBase* itemCollection() const override { return collection_; }
    void itemCollection(ItemCollectionBase* value) override { collection_ = value; }
    std::uint32_t index() const override { return index_; }
    void index(std::uint32_t value) override { index_ = value; }
    void TriggerContextMenu() override {}
    void TriggerUnstack(ItemCollectionBase*, std::int32_t) override {}
    void TriggerDrop(bool useRaycast) override;
    void TriggerUse() override;
    void Repaint() override { ++repaintCount; }
    void Select() override {}

    int repaintCount = 0;

private:
    InventoryItemBase* item_ = nullptr;
    ItemCollectionBase* collection_ = nullptr;
    std::uint32_t index_ = 0;
};

}  // namespace game
