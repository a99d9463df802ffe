/*
 * Update compares the collection now shown with the last one handled and acts only on a change.
 */
#include "screens/inventory/slots/CollectionScrollView.h"

#include "game/items/collections/InventoryUI.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "screens/inventory/slots/ItemCollectionView.h"

namespace game::inventory {

void CollectionScrollView::Update() {
    const ItemCollectionView* shown = view.Get();
    ItemCollectionBase* collection = shown ? shown->Collection() : nullptr;
    if (collection == handed_) return;
    // Recorded even when the cast below fails, so a collection of another kind is not tested again
    // every update.
    handed_ = collection;
    if (auto* player = dynamic_cast<InventoryUI*>(collection)) player->scrollView = scrollView;
}

}  // namespace game::inventory
