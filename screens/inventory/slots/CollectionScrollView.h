#pragma once
// Hands the scroll view around a collection view's grid to the player's
// collection the view shows, which brings it back to the top row after it is
// resized (a bag put on or taken off). The hand-over is made again whenever
// the view shows another collection.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class ScrollRect;
}

namespace game::inventory {

class ItemCollectionView;

class CollectionScrollView : public platform::Behaviour {
    HF_TYPE_BODY(CollectionScrollView)
public:
    platform::WeakRef<ItemCollectionView> view;
    platform::WeakRef<platform::ScrollRect> scrollView;

    void Update() override;

private:
    // The collection last handed the scroll view.
    const void* handed_ = nullptr;
};
HF_TYPE(CollectionScrollView, "Tessary.Inventory.UI.CollectionScrollView", HF_BASES(platform::Behaviour))
HF_RECORD(CollectionScrollView, view, scrollView)

}  // namespace game::inventory
