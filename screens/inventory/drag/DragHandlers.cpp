/*
 * Carries the floating copy of a slot view from the start of a drag to its end and records both
 * ends in dragModel. OnBeginDrag must come first: it sets the copy that OnDrag moves and OnEndDrag
 * destroys. The three calls return the same model by reference, so the next drag overwrites it.
 * The unstack and mobile handlers change only the test for which pointer events they take.
 */
#include "screens/inventory/drag/DragHandlers.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/input/Input.h"
#include "platform/engine/Application.h"
#include "platform/ui/events/EventData.h"
#include "platform/ui/RectTransform.h"
#include "screens/inventory/InventorySettingsManager.h"
#include "screens/inventory/slots/ItemCollectionSlotUIBase.h"
#include "screens/inventory/drag/UIPointer.h"

namespace game::inventory {

bool StandardSlotDragHandler::CanUse(ItemCollectionSlotUIBase*, const platform::PointerEventData& eventData) {
    return eventData.button == static_cast<int>(PointerButton::Left);
}

UIDragModel& StandardSlotDragHandler::OnBeginDrag(ItemCollectionSlotUIBase& copy, const platform::PointerEventData&) {
    currentlyDragging = &copy;
    rectTransform = copy.GetGameObject().GetComponent<platform::RectTransform>();
    // Cleared first, so that nothing from the last drag is left in the model.
    dragModel.Reset();
    dragModel.startIndex = static_cast<std::int32_t>(copy.index());
    dragModel.startItemCollection = copy.itemCollection();
    return dragModel;
}

UIDragModel& StandardSlotDragHandler::OnDrag(const platform::PointerEventData& eventData) {
    if (currentlyDragging)
        if (platform::RectTransform* rect = rectTransform.Get())
            UIPointer::ScreenToCanvas(*rect, platform::Vector3(eventData.position.x, eventData.position.y, 0));
    return dragModel;
}

UIDragModel& StandardSlotDragHandler::OnEndDrag(ItemCollectionSlotUIBase* wrapper, const platform::PointerEventData&) {
    ItemCollectionSlotUIBase* copy = currentlyDragging.Get();
    // With no drag running, or with the copy already destroyed, the model goes back unchanged.
    if (!copy) return dragModel;
    // Over no slot the end fields stay as Reset left them.
    if (wrapper) {
        dragModel.endIndex = static_cast<std::int32_t>(wrapper->index());
        dragModel.endItemCollection = wrapper->itemCollection();
    }
    // Gone at the end of the frame; it never blocks raycasts meanwhile.
    platform::Destroy(copy->GetGameObject());
    // Later OnDrag calls then find no copy and move nothing.
    currentlyDragging = nullptr;
    rectTransform = nullptr;
    return dragModel;
}

bool UnstackSlotDragHandler::CanUse(ItemCollectionSlotUIBase*, const platform::PointerEventData& eventData) {
    return InventorySettingsManager::Current().unstackInput.Matches(&eventData, EventType::All);
}

bool MobileSlotDragHandler::CanUse(ItemCollectionSlotUIBase*, const platform::PointerEventData& eventData) {
    // The touch count also keeps out pointers with another id while no finger is down.
    return platform::Application::isMobilePlatform() && eventData.pointerId != -1 && platform::Input::touchCount() > 0;
}

}  // namespace game::inventory
