#pragma once
// The drag handlers of slot views: each says whether it can take a pointer
// event and moves the floating copy of the dragged view. The drag utility
// picks the usable one of highest priority.

#include "platform/runtime/WeakRef.h"
#include "screens/inventory/drag/UIDragModel.h"

namespace platform {
class PointerEventData;
class RectTransform;
}

namespace game::inventory {

class ItemCollectionSlotUIBase;

class DragHandlerBase {
public:
    explicit DragHandlerBase(int handlerPriority) : priority(handlerPriority) {}
    virtual ~DragHandlerBase() = default;

    const int priority;
    // The floating copy while a drag runs.
    platform::WeakRef<ItemCollectionSlotUIBase> currentlyDragging;
    UIDragModel dragModel;

    virtual bool CanUse(ItemCollectionSlotUIBase* wrapper, const platform::PointerEventData& eventData) = 0;
    virtual UIDragModel& OnBeginDrag(ItemCollectionSlotUIBase& copy, const platform::PointerEventData& eventData) = 0;
    virtual UIDragModel& OnDrag(const platform::PointerEventData& eventData) = 0;
    // wrapper: the slot view under the pointer, or null.
    virtual UIDragModel& OnEndDrag(ItemCollectionSlotUIBase* wrapper, const platform::PointerEventData& eventData) = 0;
};

// Drags with the left (primary) button.
class StandardSlotDragHandler : public DragHandlerBase {
public:
    explicit StandardSlotDragHandler(int handlerPriority) : DragHandlerBase(handlerPriority) {}

    platform::WeakRef<platform::RectTransform> rectTransform;

    bool CanUse(ItemCollectionSlotUIBase* wrapper, const platform::PointerEventData& eventData) override;
    UIDragModel& OnBeginDrag(ItemCollectionSlotUIBase& copy, const platform::PointerEventData& eventData) override;
    UIDragModel& OnDrag(const platform::PointerEventData& eventData) override;
    // Records the end slot, destroys the copy.
    UIDragModel& OnEndDrag(ItemCollectionSlotUIBase* wrapper, const platform::PointerEventData& eventData) override;
};

// Drags that match the settings' unstack input, in any phase.
class UnstackSlotDragHandler : public StandardSlotDragHandler {
public:
    using StandardSlotDragHandler::StandardSlotDragHandler;
    bool CanUse(ItemCollectionSlotUIBase* wrapper, const platform::PointerEventData& eventData) override;
};

// Touch drags on a phone: a finger (pointer id not -1) while a touch is down.
class MobileSlotDragHandler : public StandardSlotDragHandler {
public:
    using StandardSlotDragHandler::StandardSlotDragHandler;
    bool CanUse(ItemCollectionSlotUIBase* wrapper, const platform::PointerEventData& eventData) override;
};

}  // namespace game::inventory
