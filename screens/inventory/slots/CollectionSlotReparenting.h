#pragma once
// Shows a collection's slot views inside a second window while that window is
// open: the bag's filled slots beside an opened box, say. When the second
// window shows, the filled views move into its container; when it hides, or
// the collection's own window shows, every view goes back to the collection's
// own grid in slot order.
//
// The collection and its own window live in the kept HUD, not in the scene
// that holds the second window, so they are named rather than referenced.

#include <cstdint>
#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class RectTransform;
}

namespace game {
class InventoryItemBase;
}

namespace game::windows {
class UIWindow;
}

namespace game::inventory {

class ItemCollectionView;

class CollectionSlotReparenting : public platform::Behaviour {
    HF_TYPE_BODY(CollectionSlotReparenting)
public:
    // Scene settings.
    std::string collectionName = "Inventory";
    std::string homeWindowName = "InventoryWindow";
    platform::WeakRef<windows::UIWindow> otherWindow;
    platform::WeakRef<platform::RectTransform> otherContainer;

    void Start() override;
    void OnDestroy() override;

    void MoveHome();
    void MoveToOther();

private:
    // The view bound to the collection, which knows its grid.
    ItemCollectionView* View() const;
    void OnSetItem(std::uint32_t slot, InventoryItemBase* item);

    platform::WeakRef<windows::UIWindow> homeWindow_;
    platform::Connection setItem_;
};
HF_TYPE(CollectionSlotReparenting, "Inventory.UI.CollectionSlotReparenting", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(CollectionSlotReparenting, collectionName, homeWindowName, otherWindow, otherContainer)

}  // namespace game::inventory
