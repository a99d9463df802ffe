#pragma once
// A skill-bar-like use slot that shows the key that uses it ("1" to "6"): in
// the skill bar, the keyboard key bound to its slot's action.
// Its use needs a collection that allows it; a stack used up leaves the slot,
// and a use through a reference collection is reported there.

#include <string>

#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "screens/inventory/slots/ItemCollectionSlot.h"

namespace platform {
class Text;
}

namespace game::inventory {

class KeyLabelSlot : public ItemCollectionSlot {
    HF_TYPE_BODY(KeyLabelSlot)
public:
    platform::WeakRef<platform::Text> keyLabel;

    // "" without a label.
    std::string keyText() const;
    void keyText(std::string value);

    void TriggerUse() override;
    void Repaint() override;

protected:
    // The collection lets its items be used from this slot.
    bool MayUse(const InventoryItemBase& held) const;
};
HF_TYPE(KeyLabelSlot, "Inventory.UI.KeyLabelSlot", HF_BASES(ItemCollectionSlot), .module = "Game")
HF_RECORD_DERIVED(KeyLabelSlot, ItemCollectionSlot, keyLabel)

}  // namespace game::inventory
