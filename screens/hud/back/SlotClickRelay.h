/*
 * The relay sits on the slot's own object, finds the slot there in Start and passes it to the
 * subscribed delegates.
 */
#pragma once
// Turns a click on an inventory slot into a Clicked event carrying the slot;
// the crafting layout listens.

#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/events/EventInterfaces.h"
#include "screens/inventory/slots/ItemCollectionSlot.h"

namespace game::hud {

class SlotClickRelay : public platform::Behaviour, public platform::IPointerClickHandler {
    HF_TYPE_BODY(SlotClickRelay)
public:
    using Slot = inventory::ItemCollectionSlot;

    void AddClicked(platform::Delegate<void(Slot*)> listener) { clicked_.Add(listener); }
    void RemoveClicked(const platform::Delegate<void(Slot*)>& listener) { clicked_.Remove(listener); }
    // Null before Start has run or when the object has no slot component; the event carries the
    // same value, so listeners have to expect null.
    Slot* GetSlot() const { return slot_.Get(); }

    void Start() override;
    // Drops every listener, so the event keeps no delegate past this object's end.
    void OnDestroy() override { clicked_.Clear(); }
    void OnPointerClick(platform::PointerEventData& eventData) override;

private:
    platform::WeakRef<Slot> slot_;
    platform::Event<Slot*> clicked_;
};
HF_TYPE(SlotClickRelay, "Survival.UI.SlotClickRelay", HF_BASES(platform::Behaviour), .module = "Game")

}  // namespace game::hud
