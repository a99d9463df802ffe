/*
 * Runs a slot drag as begin, move and end calls over one shared state: the handler list, the
 * chosen handler and three listener events. A begin chooses the handler and clones the slot view.
 * Later move and end calls go to that same handler, whose model is then passed to the listeners.
 * Whether a drag is running is read from the chosen handler's currentlyDragging reference, not
 * from a separate flag. Until a handler has been chosen, move and end do nothing.
 */
#include "screens/inventory/drag/InventoryUIDragUtility.h"

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/general/TessaryLogger.h"
#include "screens/inventory/EngineOwned.h"
#include "screens/inventory/InventoryUIManager.h"
#include "screens/inventory/slots/ItemCollectionSlotUIBase.h"
#include "screens/inventory/slots/ItemCollectionSlotUI.h"
#include "screens/inventory/drag/UIPointer.h"

namespace game::inventory {
namespace {

struct DragState {
    DragState() {
        handlers.push_back(std::make_unique<StandardSlotDragHandler>(0));
        handlers.push_back(std::make_unique<UnstackSlotDragHandler>(10));
        // The platform is asked once, when the state is built, so the mobile handler is either in
        // the default list from the start or absent.
        if (platform::Application::isMobilePlatform()) handlers.push_back(std::make_unique<MobileSlotDragHandler>(20));
    }
    std::vector<std::unique_ptr<DragHandlerBase>> handlers;
    // Points into handlers without owning. Read it through Current(), because the list can be
    // changed from outside while this pointer stays as it was.
    DragHandlerBase* current = nullptr;
    InventoryUIDragUtility::DragCallback onBegin{platform::EventErrorPolicy::LogAndContinue};
    InventoryUIDragUtility::DragCallback onDrag{platform::EventErrorPolicy::LogAndContinue};
    InventoryUIDragUtility::DragCallback onEnd{platform::EventErrorPolicy::LogAndContinue};
};

DragState& State() { return EngineOwned<DragState>(); }

// The chosen handler, while it is still one of the list.
DragHandlerBase* Current() {
    DragState& state = State();
    // Only addresses are compared, so a handler that was removed and destroyed is never
    // dereferenced; it simply reads as no handler.
    for (const auto& handler : state.handlers)
        if (handler.get() == state.current) return state.current;
    return nullptr;
}

}  // namespace

std::vector<std::unique_ptr<DragHandlerBase>>& InventoryUIDragUtility::DragHandlers() { return State().handlers; }
DragHandlerBase* InventoryUIDragUtility::CurrentDragHandler() { return Current(); }
// Stored unchecked: a handler that is not in the list reads back as null from the getter.
void InventoryUIDragUtility::CurrentDragHandler(DragHandlerBase* handler) { State().current = handler; }
InventoryUIDragUtility::DragCallback& InventoryUIDragUtility::OnBeginDragging() { return State().onBegin; }
InventoryUIDragUtility::DragCallback& InventoryUIDragUtility::OnDragging() { return State().onDrag; }
InventoryUIDragUtility::DragCallback& InventoryUIDragUtility::OnEndDragging() { return State().onEnd; }

ItemCollectionSlotUIBase* InventoryUIDragUtility::CurrentlyDragging() {
    // Null in two cases: no handler is chosen, or the chosen one holds no copy.
    DragHandlerBase* handler = Current();
    return handler ? handler->currentlyDragging.Get() : nullptr;
}

bool InventoryUIDragUtility::IsDragging() { return CurrentlyDragging() != nullptr; }

DragHandlerBase* InventoryUIDragUtility::FindBestDragHandler(ItemCollectionSlotUIBase* wrapper,
                                                             const platform::PointerEventData& eventData) {
    DragHandlerBase* best = nullptr;
    // CanUse is asked only of a handler that would beat the best so far. With priorities 0, 10 and
    // 20, where 20 refuses and the others accept, the result is 10.
    for (const auto& handler : State().handlers)
        if ((!best || handler->priority > best->priority) && handler->CanUse(wrapper, eventData)) best = handler.get();
    return best;
}

UIDragModel* InventoryUIDragUtility::OnBeginDrag(ItemCollectionSlotUIBase& wrapper,
                                                const platform::PointerEventData& eventData) {
    // This check comes before a new handler is chosen. Replacing current first could lose the
    // handler that still holds the copy, and the copy would no longer be found.
    if (ItemCollectionSlotUIBase* copy = CurrentlyDragging()) {
        general::TessaryLogger::LogWarning(kSecondDragWarning, &copy->GetGameObject());
        return nullptr;
    }
    DragHandlerBase* handler = FindBestDragHandler(&wrapper, eventData);
    // Stored even when null, so that after a refused begin the following move and end calls do
    // nothing instead of reaching the handler of the previous drag.
    State().current = handler;
    if (!handler) return nullptr;
    // The copy is made only once a handler has accepted, so a refused begin leaves no stray clone
    // on the canvas.
    ItemCollectionSlotUIBase& copy = CreateDraggingCopy(wrapper);
    UIDragModel& model = handler->OnBeginDrag(copy, eventData);
    State().onBegin.Invoke(model, &copy, eventData);
    return &model;
}

void InventoryUIDragUtility::OnDrag(const platform::PointerEventData& eventData) {
    DragHandlerBase* handler = Current();
    if (!handler) return;
    UIDragModel& model = handler->OnDrag(eventData);
    State().onDrag.Invoke(model, handler->currentlyDragging.Get(), eventData);
}

UIDragModel* InventoryUIDragUtility::OnEndDrag(const platform::PointerEventData& eventData) {
    DragHandlerBase* handler = Current();
    if (!handler) return nullptr;
    // The hovered slot is null when the pointer is over none. The handler ends the drag before the
    // listeners hear of it, so the copy passed to them is whatever it still holds, possibly null.
    UIDragModel& model = handler->OnEndDrag(UIPointer::HoveredSlot(), eventData);
    State().onEnd.Invoke(model, handler->currentlyDragging.Get(), eventData);
    // The model belongs to the handler and is reused, so read it before the next drag begins.
    return &model;
}

ItemCollectionSlotUIBase& InventoryUIDragUtility::CreateDraggingCopy(ItemCollectionSlotUIBase& from) {
    ItemCollectionSlotUIBase& copy = platform::Instantiate(from);
    // The collection first, so that the item's own position is written once, as the source's.
    copy.itemCollection(from.itemCollection());
    copy.index(from.index());
    copy.item(from.item());
    auto* rect = copy.GetGameObject().GetComponent<platform::RectTransform>();
    auto* fromRect = from.GetGameObject().GetComponent<platform::RectTransform>();
    if (platform::Canvas* canvas = InventoryUIManager::Canvas())
        copy.GetTransform().SetParent(&canvas->GetTransform(), true);
    // Depth and scale are relative to the parent, so they are reset only after the copy has moved
    // under the canvas.
    platform::Vector3 local = copy.GetTransform().LocalPosition();
    local.z = 0;
    copy.GetTransform().SetLocalPosition(local);
    copy.GetTransform().SetLocalScale(platform::Vector3::One());
    if (rect && fromRect) {
        // The source's size is written out because stretched anchors would otherwise size the copy
        // by its new parent. The pivot is then half a width below the top edge: a 100 by 140 slot
        // gives (140 - 50) / 140, about 0.64, and a square gives 0.5. A height of zero also takes
        // 0.5, which avoids the division.
        const platform::Vector2 size = fromRect->Size();
        rect->SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Horizontal, size.x);
        rect->SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Vertical, size.y);
        // The pointer holds the copy at the centre of the slot's top square.
        rect->pivot = {0.5f, size.y > 0 ? (size.y - size.x * 0.5f) / size.y : 0.5f};
    }
    auto* group = copy.GetGameObject().GetComponent<platform::CanvasGroup>();
    if (!group) group = &copy.GetGameObject().AddComponent<platform::CanvasGroup>();
    // The copy floats under the cursor. If it caught raycasts, the slot beneath would not be
    // hovered, and the end of the drag could not tell where the item was dropped.
    group->blocksRaycasts = false;
    group->interactable = false;
    return copy;
}

}  // namespace game::inventory
