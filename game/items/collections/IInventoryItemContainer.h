#pragma once
// A scene object that holds item objects in an array of cells (a loot box, a
// corpse): its saved form is keyed by UniqueName. Empty cells read as none;
// the cells hold weak references, so an item destroyed elsewhere reads as an
// empty cell.

#include <string>
#include <vector>

#include "platform/runtime/WeakRef.h"

namespace game {

class InventoryItemBase;

using ItemCells = std::vector<platform::WeakRef<InventoryItemBase>>;

class IInventoryItemContainer {
public:
    virtual ~IInventoryItemContainer() = default;
    virtual std::string UniqueName() const = 0;
    virtual void SetUniqueName(std::string name) = 0;
    virtual const ItemCells& Items() const = 0;
    virtual void SetItems(ItemCells items) = 0;
};

}  // namespace game
