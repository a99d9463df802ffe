#pragma once
// The rule by which a collection is sorted on the player's request. The
// inventory settings name the one the game uses (BasicCollectionSorter); the
// settings manager hands it to the item world.

#include <optional>

#include "game/items/collections/ItemCollectionBase.h"

namespace game {

class CollectionSorterBase {
public:
    virtual ~CollectionSorterBase() = default;
    // New item objects that together hold every unit of `items`, in their new
    // order. The given objects are not touched: the collection replaces and
    // destroys them once the new layout is known to fit. None when sorting
    // failed; nothing made is then left alive.
    virtual std::optional<ItemList> Sort(const ItemList& items) const = 0;
};

}  // namespace game
