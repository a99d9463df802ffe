#pragma once
// Fills the collection on its object from rows of items when the scene
// starts: a PlayerCollection's collection, or an item container (a loot box).
// Each row becomes ceil(amount / maximum stack) item objects, all full but the
// last; with setInSlots the objects go into slots 0, 1, ... in order, else
// they are added all together or not at all.
//
// A row naming an item the catalogue does not know is logged (table, row and
// field) and skipped. Objects it made but never placed are destroyed with it.

#include <string>
#include <vector>

#include "game/items/collections/ItemAmountRow.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class InventoryItemBase;
class ItemCollectionBase;
class IInventoryItemContainer;

class CollectionPopulator : public platform::Behaviour {
    HF_TYPE_BODY(CollectionPopulator)
public:
    static constexpr const char* kNoCollection = "CollectionPopulator can only be used on a collection.";

    std::vector<ItemAmountRow> items;
    bool setInSlots = false;

    // The objects made from the rows, until they are placed.
    std::vector<platform::WeakRef<InventoryItemBase>> itemObjects;

    // Makes the objects (when the catalogue is there; else at Start).
    void Awake() override;
    void Start() override;

protected:
    void OnDestroy() override;

private:
    void MakeObjects();
    void FillCollection(ItemCollectionBase& collection);
    void FillContainer(IInventoryItemContainer& container);
    void DestroyUnplaced();

    bool made_ = false;
};
HF_TYPE(CollectionPopulator, "Tessary.Inventory.CollectionPopulator", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(CollectionPopulator, items, setInSlots)

}  // namespace game
