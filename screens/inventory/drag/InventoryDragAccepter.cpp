/*
 * Shows during a drag whether the panel would take the item, and hands the item over when the drag
 * ends on the panel. Awake finds the accepter and sets ready_, without which OnEnable connects to
 * no drag events. Refresh runs when a drag begins and when the panel's window opens, and sets the
 * two indicators. Drop hides them and then checks where the drag came from and what lies under the
 * pointer.
 */
#include "screens/inventory/drag/InventoryDragAccepter.h"

#include "game/items/InventoryItemBase.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/ui/events/EventData.h"
#include "screens/inventory/drag/IInventoryDragAccepter.h"
#include "screens/inventory/drag/InventoryUIDragUtility.h"
#include "screens/inventory/slots/ItemCollectionSlotUIBase.h"
#include "screens/inventory/slots/ItemCollectionView.h"
#include "ui/windows/UIWindow.h"

namespace game::inventory {

void InventoryDragAccepter::Awake() {
    if (!collection) {
        platform::Log::Error(kNoCollectionError, this);
        return;
    }
    // The interface is no component type itself, so each component is cast in turn and the first
    // match wins.
    for (platform::Component* component : GetGameObject().GetComponents<platform::Component>()) {
        if (auto* found = dynamic_cast<IInventoryDragAccepter*>(component)) {
            accepter_ = found;
            // accepter_ is a raw pointer that cannot tell when its component is destroyed; this
            // weak reference to the same component is tested before accepter_ is called.
            accepterObject_ = component;
            break;
        }
    }
    if (!accepter_) {
        platform::Log::Warning(kNoAccepterWarning, this);
        return;
    }
    ready_ = true;
    window_ = GetGameObject().GetComponent<windows::UIWindow>();
    // Remembered apart from the reference, so that a window destroyed later counts as hidden and
    // not as a panel without one.
    hasWindow_ = static_cast<bool>(window_);
    // A window opened in the middle of a drag gets its indicators at once.
    if (windows::UIWindow* window = window_.Get())
        window->AddOnShow(windows::UIWindow::Listener(this, &InventoryDragAccepter::Refresh));
}

void InventoryDragAccepter::OnDestroy() {
    // Built from the same object and method as in Awake, so that it matches the listener added
    // there.
    if (windows::UIWindow* window = window_.Get())
        window->RemoveOnShow(windows::UIWindow::Listener(this, &InventoryDragAccepter::Refresh));
}

void InventoryDragAccepter::OnEnable() {
    if (!ready_) return;
    platform::WeakRef<InventoryDragAccepter> self(this);
    begin_ = InventoryUIDragUtility::OnBeginDragging().Connect(
        [self](UIDragModel&, ItemCollectionSlotUIBase*, const platform::PointerEventData&) {
            if (InventoryDragAccepter* panel = self.Get()) panel->Refresh();
        });
    end_ = InventoryUIDragUtility::OnEndDragging().Connect(
        [self](UIDragModel& model, ItemCollectionSlotUIBase*, const platform::PointerEventData& eventData) {
            if (InventoryDragAccepter* panel = self.Get()) panel->Drop(model, eventData);
        });
}

void InventoryDragAccepter::OnDisable() {
    begin_.Disconnect();
    end_.Disconnect();
}

bool InventoryDragAccepter::WindowVisible() const {
    if (!hasWindow_) return true;
    const windows::UIWindow* window = window_.Get();
    return window && window->IsVisible();
}

void InventoryDragAccepter::Show(windows::UIWindow* window, bool on) {
    if (!window) return;
    if (on) window->Show();
    else window->Hide();
}

void InventoryDragAccepter::Refresh() {
    if (!ready_ || !accepterObject_ || !InventoryUIDragUtility::IsDragging()) return;
    ItemCollectionSlotUIBase* dragging = InventoryUIDragUtility::CurrentlyDragging();
    InventoryItemBase* item = dragging ? dragging->item() : nullptr;
    if (!item || !WindowVisible()) return;
    // Asked once, so exactly one of the two indicators is told to show.
    const bool accepts = accepter_->CanAcceptDraggedItem(*item);
    Show(acceptIndicator.Get(), accepts);
    Show(declineIndicator.Get(), !accepts);
}

void InventoryDragAccepter::Drop(const UIDragModel& model, const platform::PointerEventData& eventData) {
    if (!accepterObject_) return;
    if (WindowVisible()) {
        Show(acceptIndicator.Get(), false);
        Show(declineIndicator.Get(), false);
    }
    bool overPanel = false, overSlot = false;
    // One pass over everything under the pointer: the panel counts only by its own object, while a
    // slot view of any panel sets overSlot.
    for (const auto& weak : eventData.hovered) {
        platform::GameObject* object = weak.Get();
        if (!object) continue;
        overPanel = overPanel || object == &GetGameObject();
        overSlot = overSlot || object->GetComponent<ItemCollectionSlotUIBase>() != nullptr;
    }
    ItemCollectionView* view = collection.Get();
    ItemCollectionBase* start = model.startItemCollection;
    // Drags within the panel's own collection are no hand-over; without a view there is no own
    // collection to compare.
    if (!overPanel || !start || (view && start == view->Collection())) return;
    if (overSlot && !acceptOverSlots) return;
    // The sign is tested before the cast, which would turn -1 into 4294967295. A collection of 20
    // lets 0 to 19 through.
    if (model.startIndex < 0 || static_cast<std::uint32_t>(model.startIndex) >= start->CollectionSize()) return;
    // Read from the start collection at the time of the drop; a slot that is empty by then hands
    // over nothing.
    if (InventoryItemBase* item = start->Item(static_cast<std::uint32_t>(model.startIndex)).item())
        accepter_->AcceptDraggedItem(*item);
}

}  // namespace game::inventory
