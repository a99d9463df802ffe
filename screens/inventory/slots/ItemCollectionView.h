#pragma once
// Shows one of the player's collections as slot views: when it starts it finds
// the collection (the one its holder carries, else the one of its name) and puts a pooled slot view (a copy of slotTemplate,
// under container) in place of each of its slots; slots the collection adds
// later get views too. When it goes, the collection gets plain slots back
// holding the same items, so the collection never points at a dead view.

#include <memory>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "ui/general/pools/ObjectPools.h"

namespace platform {
class RectTransform;
}
namespace game {
class ItemCollectionBase;
}

namespace game::inventory {

class ItemCollectionSlotUI;

class ItemCollectionView : public platform::Behaviour {
    HF_TYPE_BODY(ItemCollectionView)
public:
    ItemCollectionView();
    ~ItemCollectionView() override;

    std::string collectionName = "Inventory";
    // A component carrying the collection (an ICollectionHolder, such as the
    // loot window): wins over the name, for collections whose name changes.
    platform::WeakRef<platform::Behaviour> holder;
    platform::WeakRef<ItemCollectionSlotUI> slotTemplate;
    platform::WeakRef<platform::RectTransform> container;
    // Lets the player drop the shown collection's items (its canDropItems, set when bound).
    bool canDropItems = false;

    // Binds to a collection at once (tests and windows that make their own).
    void Bind(ItemCollectionBase& collection);
    void Unbind();
    ItemCollectionBase* Collection() const { return collection_.Get(); }
    // The view of slot i, or null.
    ItemCollectionSlotUI* ViewOf(std::uint32_t index) const;
    // The window's sort button: sorts the shown collection (nothing when unbound).
    void SortCollection();

    void Start() override;
    void OnDestroy() override;

    // Takes a view from the pool for a new slot.
    ItemCollectionSlotUI* TakeView();
    void ReturnView(ItemCollectionSlotUI* view);

private:
    platform::WeakRef<ItemCollectionBase> collection_;
    std::unique_ptr<general::ComponentPool<ItemCollectionSlotUI>> pool_;
};
HF_TYPE(ItemCollectionView, "Tessary.Inventory.UI.ItemCollectionView", HF_BASES(platform::Behaviour))
HF_RECORD(ItemCollectionView, collectionName, holder, slotTemplate, container, canDropItems)

}  // namespace game::inventory
