/*
 * Keeps an item's own position in step with the slot it sits in, for slot views and view-less data
 * slots alike, through setters that share one ownership test. A setter writes to the item only
 * once item and collection are both present, so with the collection already set, setting the item
 * last gives it a complete position. Clearing the item or the collection changes the slot alone
 * and leaves the item's fields as they were.
 */
#include "screens/inventory/slots/ItemCollectionSlotUIBase.h"

#include "game/items/InventoryItemBase.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/widgets/Selectable.h"
#include "ui/general/TessaryLogger.h"

namespace game::inventory {
namespace {

// The item's own position follows the slot only in a collection that holds its items.
bool Owns(const InventoryItemBase* item, const ItemCollectionBase* collection) {
    return item && collection && !collection->useReferences;
}

}  // namespace

void ItemCollectionSlotUIBase::item(InventoryItemBase* value) {
    // The item replaced here is not touched; it keeps the position it last got.
    item_ = value;
    if (Owns(item_, itemCollection_)) {
        item_->ItemCollection = itemCollection_;
        item_->ItemIndex = index_;
    }
}

// Set in the order item, index 4, collection, the item gets its collection but not the 4, because
// this setter still found no collection and the collection setter writes only ItemCollection.
void ItemCollectionSlotUIBase::index(std::uint32_t value) {
    index_ = value;
    if (Owns(item_, itemCollection_)) item_->ItemIndex = index_;
}

void ItemCollectionSlotUIBase::itemCollection(ItemCollectionBase* value) {
    itemCollection_ = value;
    if (Owns(item_, itemCollection_)) item_->ItemCollection = itemCollection_;
}

// A null definition takes the override away again, so GetShownDefinition falls back to the slot's
// item.
void ItemCollectionSlotUIBase::Repaint(const IItemBase* definition, std::uint32_t) { shownDefinition_ = definition; }

const IItemBase* ItemCollectionSlotUIBase::GetShownDefinition() const {
    if (shownDefinition_) return shownDefinition_;
    // Through item(): a slot that holds its item weakly answers none once it is gone.
    return item();
}

void ItemCollectionSlotUIBase::Select() {
    for (platform::Selectable* control : GetGameObject().GetComponents<platform::Selectable>()) {
        if (static_cast<void*>(control) == static_cast<void*>(this)) continue;
        control->Select();
        return;
    }
}

void ItemCollectionSlotData::item(InventoryItemBase* value) {
    item_ = value;
    if (Owns(item_, itemCollection_)) {
        item_->ItemCollection = itemCollection_;
        item_->ItemIndex = index_;
    }
}

void ItemCollectionSlotData::index(std::uint32_t value) {
    index_ = value;
    if (Owns(item_, itemCollection_)) item_->ItemIndex = index_;
}

void ItemCollectionSlotData::itemCollection(ItemCollectionBase* value) {
    itemCollection_ = value;
    if (Owns(item_, itemCollection_)) item_->ItemCollection = itemCollection_;
}

void ItemCollectionSlotData::TriggerContextMenu() { general::TessaryLogger::LogWarning(kTriggerWarning); }
void ItemCollectionSlotData::TriggerUnstack(ItemCollectionBase*, std::int32_t) {
    general::TessaryLogger::LogWarning(kTriggerWarning);
}
void ItemCollectionSlotData::TriggerDrop(bool) { general::TessaryLogger::LogWarning(kTriggerWarning); }
void ItemCollectionSlotData::TriggerUse() { general::TessaryLogger::LogWarning(kTriggerWarning); }

}  // namespace game::inventory
