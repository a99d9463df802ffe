#pragma once
// A slot pointing at an item kind: it shows how many of that item the player
// owns (bank excluded) and greys its icon out at 0; its use takes the first
// real item of that kind from the player's collections.

#include <string>

#include "platform/engine/math/Color.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "screens/inventory/slots/KeyLabelSlot.h"

namespace game::inventory {

class ReferenceSumSlot : public KeyLabelSlot {
    HF_TYPE_BODY(ReferenceSumSlot)
public:
    static platform::Color UnavailableTint() { return {0.5f, 0.5f, 0.5f, 1}; }

    void Awake() override;
    void Repaint() override;
    void TriggerUse() override;

    // The icon material the last repaint chose (the inventory settings' names).
    const std::string& IconMaterial() const { return iconMaterial_; }

private:
    std::string iconMaterial_;
};
HF_TYPE(ReferenceSumSlot, "Inventory.UI.ReferenceSumSlot", HF_BASES(KeyLabelSlot), .module = "Game")
HF_RECORD_DERIVED(ReferenceSumSlot, KeyLabelSlot)

}  // namespace game::inventory
