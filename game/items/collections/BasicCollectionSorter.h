#pragma once
// The game's sorter: stacks of one id are joined and cut again into full
// stacks (the last holds the rest), the least worn given objects lending their
// wear to the new stacks in order; then equippable items first, the other kinds
// by kind name, then by name category, localised name and larger stack first.
// Equal keys keep the order of first appearance.

#include <string>

#include "game/items/collections/CollectionSorterBase.h"

namespace game {

class BasicCollectionSorter : public CollectionSorterBase {
public:
    // The name the inventory settings give it.
    static constexpr const char* kName = "BasicCollectionSorter";

    std::optional<ItemList> Sort(const ItemList& items) const override;

    // "A" for an equippable item, the kind's class name for the others.
    static std::string KindKey(const InventoryItemBase& item);
};

}  // namespace game
