/*
 * Connects the handler interfaces of the event system to a list of callbacks that can be edited as
 * data. Each override passes its own event kind to Fire, which walks the triggers list and invokes
 * the callbacks whose eventID matches. ExecuteEvents finds handlers by interface type, so the
 * component counts as a handler even for kinds that have no entry. Disabling it makes
 * ExecuteEvents pass it over, and events can then reach a parent again.
 */
#pragma once
// Scene-set responses to the UI events reaching this object: each entry names
// an event and the calls made when it arrives. Every event kind is taken by
// the trigger, so one on an object stops those events from going further up.

#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/ui/events/EventInterfaces.h"
#include "platform/ui/SceneEvent.h"

namespace platform {

// The numbers are set by hand and leave a gap at 8, so Select is 9 and not 8. Give a new kind a
// number of its own instead of relying on its position.
enum class EventTriggerType {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    Drop = 6,
    Scroll = 7,
    Select = 9,
    Deselect = 10,
    Move = 11,
    InitializePotentialDrag = 12,
    BeginDrag = 13,
    EndDrag = 14,
    Submit = 15,
    Cancel = 16,
};

struct EventTriggerEntry {
    EventTriggerType eventID = EventTriggerType::PointerClick;
    SceneEvent<> callback;

    // Copies field by field: the kind is plain data, while the callback also gets the remap. A
    // field added to the entry needs a line here, or the copy keeps its default.
    void CopyRemapped(const EventTriggerEntry& from, const ObjectRemap& remap) {
        eventID = from.eventID;
        callback.CopyRemapped(from.callback, remap);
    }
};

HF_RECORD(EventTriggerEntry, eventID, callback)

class EventTrigger : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler,
                     public ISelectHandler,
                     public IDeselectHandler,
                     public IMoveHandler,
                     public ISubmitHandler,
                     public ICancelHandler {
    HF_TYPE_BODY(EventTrigger)
public:
    // Several entries may name the same event, and each of them runs. Fire reads the size again at
    // every step, so a matching entry appended by a callback still runs in the same pass.
    std::vector<EventTriggerEntry> triggers;

    // The event data is dropped here and in the overrides below: callbacks learn that the event
    // came, not where or with which button.
    void OnPointerEnter(PointerEventData&) override { Fire(EventTriggerType::PointerEnter); }
    void OnPointerExit(PointerEventData&) override { Fire(EventTriggerType::PointerExit); }
    void OnPointerDown(PointerEventData&) override { Fire(EventTriggerType::PointerDown); }
    void OnPointerUp(PointerEventData&) override { Fire(EventTriggerType::PointerUp); }
    void OnPointerClick(PointerEventData&) override { Fire(EventTriggerType::PointerClick); }
    void OnInitializePotentialDrag(PointerEventData&) override { Fire(EventTriggerType::InitializePotentialDrag); }
    void OnBeginDrag(PointerEventData&) override { Fire(EventTriggerType::BeginDrag); }
    void OnDrag(PointerEventData&) override { Fire(EventTriggerType::Drag); }
    void OnEndDrag(PointerEventData&) override { Fire(EventTriggerType::EndDrag); }
    void OnDrop(PointerEventData&) override { Fire(EventTriggerType::Drop); }
    void OnScroll(PointerEventData&) override { Fire(EventTriggerType::Scroll); }
    void OnSelect(BaseEventData&) override { Fire(EventTriggerType::Select); }
    void OnDeselect(BaseEventData&) override { Fire(EventTriggerType::Deselect); }
    void OnMove(AxisEventData&) override { Fire(EventTriggerType::Move); }
    void OnSubmit(BaseEventData&) override { Fire(EventTriggerType::Submit); }
    void OnCancel(BaseEventData&) override { Fire(EventTriggerType::Cancel); }

private:
    // Runs the calls of every entry for the event, in entry order.
    void Fire(EventTriggerType type);
};

HF_TYPE(EventTrigger, "Platform.UI.EventTrigger", HF_BASES(Behaviour), .module = "Platform")
HF_RECORD(EventTrigger, triggers)

}  // namespace platform
