#pragma once
// Moves items by selection instead of dragging: a first press selects the
// slot under the event system's selection and tints its button, a second
// press swaps or merges that slot with the one now selected. All helpers share
// one selected slot, held weakly so a slot view that goes is never reached.
// Nothing acts while UI input is limited to another object.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Color.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {
class ItemCollectionBase;
}

namespace game::inventory {

class ItemCollectionSlotUIBase;

class InventoryActionHelper : public platform::Behaviour {
    HF_TYPE_BODY(InventoryActionHelper)
public:
    platform::Color selectedColor{1, 0.92156863f, 0.015686275f, 1};
    platform::Color savedColor{1, 1, 1, 1};

    static ItemCollectionSlotUIBase* selectedSlot();
    void Select(ItemCollectionSlotUIBase* slot);
    void BeginSelection();
    void Press();
    void Deselect();
    void SelectFirst(ItemCollectionBase& collection);

private:
    // UI input reaches the selected object and it carries a slot view.
    static bool MayAct();
};
HF_TYPE(InventoryActionHelper, "Inventory.UI.InventoryActionHelper", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(InventoryActionHelper, selectedColor)

}  // namespace game::inventory
