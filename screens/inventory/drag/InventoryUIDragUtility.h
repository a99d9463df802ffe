#pragma once
// Starts, moves and ends the drags of slot views, one item on the cursor at a
// time. A begin picks the usable drag handler of highest priority (the
// earlier on a tie), builds a floating copy of the slot view on the inventory
// canvas that never catches the pointer, and records where the drag began; the
// end records the slot view under the pointer and destroys the copy. The
// callers read the returned model to move, merge or unstack.
//
// The handlers and listeners live as long as the engine. The chosen handler
// stays chosen after a drag ends.

#include <functional>
#include <memory>
#include <vector>

#include "platform/runtime/Event.h"
#include "screens/inventory/drag/DragHandlers.h"

namespace game::inventory {

class InventoryUIDragUtility {
public:
    // (model, the floating copy or null, the event).
    using DragCallback = platform::Event<UIDragModel&, ItemCollectionSlotUIBase*, const platform::PointerEventData&>;
    static constexpr const char* kSecondDragWarning = "Item still attached to cursor, can only drag one Item at a time";

    // Standard (0), unstack (10) and, on a phone, mobile (20), until replaced.
    static std::vector<std::unique_ptr<DragHandlerBase>>& DragHandlers();
    static DragHandlerBase* CurrentDragHandler();
    static void CurrentDragHandler(DragHandlerBase* handler);

    static DragCallback& OnBeginDragging();
    static DragCallback& OnDragging();
    static DragCallback& OnEndDragging();

    // Null when a copy is still on the cursor (with a warning) or no handler fits.
    static UIDragModel* OnBeginDrag(ItemCollectionSlotUIBase& wrapper, const platform::PointerEventData& eventData);
    static void OnDrag(const platform::PointerEventData& eventData);
    static UIDragModel* OnEndDrag(const platform::PointerEventData& eventData);
    static bool IsDragging();
    static ItemCollectionSlotUIBase* CurrentlyDragging();

    static DragHandlerBase* FindBestDragHandler(ItemCollectionSlotUIBase* wrapper,
                                                const platform::PointerEventData& eventData);
    static ItemCollectionSlotUIBase& CreateDraggingCopy(ItemCollectionSlotUIBase& from);
};

}  // namespace game::inventory
