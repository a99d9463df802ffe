/*
 * Start hooks the two move methods to the windows' show and hide events and listens for items set
 * in the collection; OnDestroy undoes this. Each move looks the view up again, walks the
 * collection by slot index, gives the slot views a new parent and marks both containers for
 * layout. Only views change place; the items stay in their collection.
 */
#include "screens/inventory/slots/CollectionSlotReparenting.h"

#include "game/items/collections/ItemCollectionBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/runtime/Log.h"
#include "platform/ui/RectTransform.h"
#include "screens/inventory/slots/ItemCollectionSlotUI.h"
#include "screens/inventory/slots/ItemCollectionView.h"
#include "ui/inventory/LayoutGroupUI.h"
#include "ui/windows/UIWindow.h"
#include "ui/windows/UIWindowUtility.h"

namespace game::inventory {

namespace {

// A null container, or one without a LayoutGroupUI, is skipped, so callers need not check either.
void MarkForLayout(platform::RectTransform* container) {
    if (!container) return;
    if (auto* grid = container->GetGameObject().GetComponent<LayoutGroupUI>()) grid->SetDirty();
}

}  // namespace

// Searched anew on each call rather than cached, so a view bound later is still found. The first
// view whose bound collection has the name wins; null means none is bound.
ItemCollectionView* CollectionSlotReparenting::View() const {
    for (ItemCollectionView* view : platform::FindObjectsOfType<ItemCollectionView>(true))
        if (const ItemCollectionBase* bound = view->Collection(); bound && bound->collectionName == collectionName)
            return view;
    return nullptr;
}

void CollectionSlotReparenting::Start() {
    homeWindow_ = windows::UIWindowUtility::FindByName(homeWindowName);
    if (windows::UIWindow* home = homeWindow_.Get()) home->AddOnShow({this, &CollectionSlotReparenting::MoveHome});
    else platform::Log::Warning("[CollectionSlotReparenting] No window '" + homeWindowName + "' in the scene", this);
    // These hooks do not depend on the home window: if that was not found, hiding the other window
    // still brings the views back.
    if (windows::UIWindow* other = otherWindow.Get()) {
        other->AddOnShow({this, &CollectionSlotReparenting::MoveToOther});
        other->AddOnHide({this, &CollectionSlotReparenting::MoveHome});
    }
    // The handler captures this, so the connection must be cut in OnDestroy before the object goes
    // away.
    if (ItemCollectionView* view = View(); view && view->Collection())
        setItem_ = view->Collection()->OnSetItem.Connect(
            [this](std::uint32_t slot, InventoryItemBase* item) { OnSetItem(slot, item); });
}

void CollectionSlotReparenting::OnDestroy() {
    setItem_.Disconnect();
    // Handlers are removed by the same object and method pair that Start added, so the two lists
    // must stay in step.
    if (windows::UIWindow* home = homeWindow_.Get()) home->RemoveOnShow({this, &CollectionSlotReparenting::MoveHome});
    if (windows::UIWindow* other = otherWindow.Get()) {
        other->RemoveOnShow({this, &CollectionSlotReparenting::MoveToOther});
        other->RemoveOnHide({this, &CollectionSlotReparenting::MoveHome});
    }
}

// Only asks for a new layout; a view changes its parent in MoveHome and MoveToOther alone.
void CollectionSlotReparenting::OnSetItem(std::uint32_t, InventoryItemBase*) { MarkForLayout(otherContainer.Get()); }

// Every view, filled or not: a view emptied while it stood in the other
// window would otherwise stay there. Slot order is the grid's order.
void CollectionSlotReparenting::MoveHome() {
    ItemCollectionView* view = View();
    const ItemCollectionBase* collection = view ? view->Collection() : nullptr;
    platform::RectTransform* home = view ? view->container.Get() : nullptr;
    if (!collection || !home) return;
    for (std::uint32_t i = 0; i < collection->CollectionSize(); ++i) {
        ItemCollectionSlotUI* slot = view->ViewOf(i);
        if (!slot) continue;
        slot->GetTransform().SetParent(&home->GetTransform(), false);
        // Moving each view to the end in turn rebuilds the order. If slots 1 and 3 stayed home
        // while 0 and 2 were away, the loop still ends with 0, 1, 2, 3.
        slot->GetTransform().SetAsLastSibling();
        windows::UIUtility::ResetTransform(slot->GetTransform());
    }
    MarkForLayout(home);
    MarkForLayout(otherContainer.Get());
}

void CollectionSlotReparenting::MoveToOther() {
    ItemCollectionView* view = View();
    const ItemCollectionBase* collection = view ? view->Collection() : nullptr;
    platform::RectTransform* other = otherContainer.Get();
    if (!collection || !other) return;
    for (std::uint32_t i = 0; i < collection->CollectionSize(); ++i) {
        ItemCollectionSlotUI* slot = view->ViewOf(i);
        // Empty slots stay in the home grid, so the other window shows filled ones only.
        if (!slot || slot->isEmpty()) continue;
        slot->GetTransform().SetParent(&other->GetTransform(), false);
        windows::UIUtility::ResetTransform(slot->GetTransform());
    }
    // Both containers changed their children, so both need a new layout.
    MarkForLayout(other);
    MarkForLayout(view->container.Get());
}

}  // namespace game::inventory
