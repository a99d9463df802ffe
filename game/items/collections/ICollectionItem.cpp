/*
 * Gives the plain slot its item handling: storing an item also records its place, and drop and use
 * pass to the item.
 */
#include "game/items/collections/ICollectionItem.h"

#include "game/items/InventoryItemBase.h"
#include "game/items/collections/ItemCollectionBase.h"

namespace game {

void CollectionSlot::item(InventoryItemBase* value) {
    item_ = value;
    // Collection and index must be set first. Storing null leaves the old item's ItemCollection
    // and ItemIndex as they were.
    if (value && collection_ && !collection_->useReferences) {
        value->ItemCollection = collection_;
        value->ItemIndex = index_;
    }
}

void CollectionSlot::TriggerDrop(bool) {
    if (item_) item_->Drop();
}

void CollectionSlot::TriggerUse() {
    if (item_) item_->Use();
}

}  // namespace game
