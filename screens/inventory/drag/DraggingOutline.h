#pragma once
// Lights the outline of its slot view while a dragged item could go there.
// A slot of an equipment collection lights only for equippable items of one
// of the slot's equipment types; any other slot of a collection lights for
// every dragged item. The outline goes off when the drag ends.

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Outline;
struct PointerEventData;
}

namespace game::inventory {

class ItemCollectionSlotUIBase;
struct UIDragModel;

class DraggingOutline : public platform::Behaviour {
    HF_TYPE_BODY(DraggingOutline)
public:
    platform::Outline* GetOutline() const { return outline_.Get(); }

    void Start() override;

private:
    void BeginDragging(ItemCollectionSlotUIBase* dragging);
    void EndDragging();
    // The equipment types the slot takes, or none when it is no equipment slot.
    const std::vector<std::string>* AllowedTypes() const;

    platform::WeakRef<platform::Outline> outline_;
    platform::WeakRef<ItemCollectionSlotUIBase> slot_;
    platform::Connection begin_;
    platform::Connection end_;
};
HF_TYPE(DraggingOutline, "Tessary.Inventory.UI.DraggingOutline", HF_BASES(platform::Behaviour))

}  // namespace game::inventory
