#pragma once
// Relays that turn the toolkit's drag, pointer and hierarchy callbacks into
// plain events, for code that cannot take those callbacks itself.

#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/ui/events/EventData.h"
#include "platform/ui/events/EventInterfaces.h"

namespace game::pointer {

// Raises BeganDrag with the event data and itself when a drag begins on its object.
class BeginDragRelay : public platform::Behaviour, public platform::IBeginDragHandler {
    HF_TYPE_BODY(BeginDragRelay)
public:
    void OnBeginDrag(platform::PointerEventData& eventData) override { BeganDrag.Invoke(eventData, *this); }
    platform::Event<platform::PointerEventData&, BeginDragRelay&> BeganDrag;
};
HF_TYPE(BeginDragRelay, "Tessary.UI.BeginDragRelay", HF_BASES(platform::Behaviour), .module = "Game")

// Raises PointerUp when a pointer is released over its object.
class PointerUpHandler : public platform::Behaviour, public platform::IPointerUpHandler {
    HF_TYPE_BODY(PointerUpHandler)
public:
    void OnPointerUp(platform::PointerEventData& eventData) override { PointerUp.Invoke(eventData); }
    platform::Event<platform::PointerEventData&> PointerUp;
};
HF_TYPE(PointerUpHandler, "Tessary.UI.PointerUpHandler", HF_BASES(platform::Behaviour), .module = "Game")

// Raises Changed with itself whenever the object's direct children change.
class ChildrenChangedNotifier : public platform::Behaviour {
    HF_TYPE_BODY(ChildrenChangedNotifier)
public:
    void OnTransformChildrenChanged() override { Changed.Invoke(*this); }
    platform::Event<ChildrenChangedNotifier&> Changed;
};
HF_TYPE(ChildrenChangedNotifier, "Tessary.UI.ChildrenChangedNotifier", HF_BASES(platform::Behaviour), .module = "Game")

}  // namespace game::pointer
