#pragma once
// What a panel's collection side implements to take an item dropped anywhere
// on the panel, not only on one of its slots.

#include "platform/runtime/TypeInfo.h"

namespace game {
class InventoryItemBase;
}

namespace game::inventory {

class IInventoryDragAccepter {
public:
    virtual ~IInventoryDragAccepter() = default;
    virtual bool CanAcceptDraggedItem(InventoryItemBase& item) = 0;
    virtual void AcceptDraggedItem(InventoryItemBase& item) = 0;
};
HF_TYPE(IInventoryDragAccepter, "Tessary.Inventory.UI.IInventoryDragAccepter", HF_NO_BASES)

}  // namespace game::inventory
