#pragma once
// Lets a whole panel take an item dropped on it. While a drag runs, the
// "accept" or the "decline" indicator window shows whether the panel's
// accepter (a component on the same object implementing
// IInventoryDragAccepter) would take the dragged item. A drag from another
// collection that ends over the panel hands the item to the accepter; over
// one of the panel's slots only with acceptOverSlots, since the slot takes
// the drop itself otherwise.
//
// The panel's collection is the one its collection view shows. The
// indicators follow only while the panel's window (on the same object) is
// shown; a panel without a window always shows them.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
struct PointerEventData;
}
namespace game::windows {
class UIWindow;
}

namespace game::inventory {

class IInventoryDragAccepter;
class ItemCollectionSlotUIBase;
class ItemCollectionView;
struct UIDragModel;

class InventoryDragAccepter : public platform::Behaviour {
    HF_TYPE_BODY(InventoryDragAccepter)
public:
    static constexpr const char* kNoCollectionError = "No ItemCollection found on Drag accepter!";
    static constexpr const char* kNoAccepterWarning =
        "InventoryDragAccepter has a collection, but collection does not implement IInventoryDragAccepter!";

    platform::WeakRef<ItemCollectionView> collection;
    platform::WeakRef<windows::UIWindow> acceptIndicator;
    platform::WeakRef<windows::UIWindow> declineIndicator;
    bool acceptOverSlots = false;

    IInventoryDragAccepter* Accepter() const { return ready_ ? accepter_ : nullptr; }
    void Refresh();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Drop(const UIDragModel& model, const platform::PointerEventData& eventData);
    bool WindowVisible() const;
    static void Show(windows::UIWindow* window, bool on);

    platform::WeakRef<windows::UIWindow> window_;
    IInventoryDragAccepter* accepter_ = nullptr;
    platform::WeakRef<platform::Object> accepterObject_;
    bool hasWindow_ = false;
    bool ready_ = false;
    platform::Connection begin_;
    platform::Connection end_;
};
HF_TYPE(InventoryDragAccepter, "Tessary.Inventory.UI.InventoryDragAccepter", HF_BASES(platform::Behaviour))
HF_RECORD(InventoryDragAccepter, collection, acceptIndicator, declineIndicator, acceptOverSlots)

}  // namespace game::inventory
