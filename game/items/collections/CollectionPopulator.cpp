/*
 * Turns rows of id and amount into item objects and hands them to whatever holds items on the same
 * game object. Objects are made in Awake() if the catalogue exists by then, otherwise in Start(),
 * which then places them and destroys the rest. Between the two steps itemObjects holds them by
 * weak reference, so each use checks that the object still exists.
 */
#include "game/items/collections/CollectionPopulator.h"

#include <algorithm>

#include "game/items/InventoryItemBase.h"
#include "game/items/ItemController.h"
#include "game/items/ItemWorld.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/IInventoryItemContainer.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/items/collections/ICollectionHolder.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"

namespace game {

void CollectionPopulator::Awake() {
    // Without a catalogue nothing is tried here, which leaves made_ false and the work to Start().
    if (ItemController::Controller()) MakeObjects();
}

void CollectionPopulator::MakeObjects() {
    // Set before the catalogue check, so the rows are worked through once at most, even when that
    // attempt fails.
    made_ = true;
    ItemController* catalogue = ItemController::Controller();
    if (!catalogue) {
        platform::Log::Error("CollectionPopulator on " + GetGameObject().Name() + " found no item catalogue", this);
        return;
    }
    for (std::size_t row = 0; row < items.size(); ++row) {
        const ItemAmountRow& wanted = items[row];
        const IItemBase* definition = catalogue->TryGetItemConfig(wanted.ItemId);
        if (!definition) {
            platform::Log::Error("CollectionPopulator items of " + GetGameObject().Name() + ", row " +
                                     std::to_string(row) + ", field ItemId: no item " + std::to_string(wanted.ItemId) +
                                     "; the row is skipped",
                                 this);
            continue;
        }
        // At least 1, or the loop below would never reduce what is left.
        const std::uint32_t max = std::max<std::uint32_t>(definition->MaxStackSize(), 1);
        // An amount of 25 with a maximum of 10 makes 10, 10 and 5; an amount of 0 makes nothing.
        for (std::uint32_t left = wanted.Amount; left > 0;) {
            const std::uint32_t stack = std::min(left, max);
            InventoryItemBase& item = catalogue->InstantiateItemView(wanted.ItemId);
            item.CurrentStackSize(stack);
            itemObjects.emplace_back(&item);
            left -= stack;
        }
    }
}

void CollectionPopulator::Start() {
    if (!made_) MakeObjects();
    auto* holder = GetGameObject().GetComponent<ICollectionHolder>();
    // A held collection comes first; the container is tried when there is no holder or its
    // collection is null.
    if (ItemCollectionBase* collection = holder ? holder->HeldCollection() : nullptr) {
        FillCollection(*collection);
    } else if (auto* container = GetGameObject().GetComponent<IInventoryItemContainer>()) {
        FillContainer(*container);
    } else {
        platform::Log::Error(kNoCollection, this);
    }
    // Must follow the filling, since it destroys what has found no place by now.
    DestroyUnplaced();
}

void CollectionPopulator::FillCollection(ItemCollectionBase& collection) {
    ItemList objects;
    for (const auto& item : itemObjects)
        if (item) objects.push_back(item.Get());
    if (!setInSlots) {
        // When refused, the objects stay unplaced and Start() destroys them.
        if (!collection.AddItems(objects, nullptr, true, true, "Populator"))
            platform::Log::Warning("CollectionPopulator: the items do not fit " + collection.collectionName, this);
        return;
    }
    // Slots count the objects still alive, not the rows. A refused slot is logged and the next
    // ones are still tried.
    for (std::uint32_t i = 0; i < objects.size(); ++i) {
        if (i >= collection.CollectionSize() || !collection.SetItem(i, objects[i], true))
            platform::Log::Warning("CollectionPopulator: slot " + std::to_string(i) + " of " +
                                       collection.collectionName + " refuses its item",
                                   this);
    }
}

void CollectionPopulator::FillContainer(IInventoryItemContainer& container) {
    // The work is done on a copy of the cells, which SetItems() hands back at the end. Unlike a
    // collection's slots, the cells grow when they run out.
    ItemCells cells = container.Items();
    ItemWorld* world = ItemWorld::Current();
    std::size_t next = 0;
    for (const auto& item : itemObjects) {
        if (!item) continue;
        if (setInSlots) {
            // Slot i of the rows: a cell it replaces gives its object up.
            if (next >= cells.size()) cells.resize(next + 1);
            if (InventoryItemBase* old = cells[next].Get(); old && world) world->Destroy(old);
            cells[next] = item.Get();
        } else {
            while (next < cells.size() && cells[next]) ++next;
            if (next >= cells.size()) cells.resize(next + 1);
            cells[next] = item.Get();
        }
        ++next;
    }
    container.SetItems(std::move(cells));
}

void CollectionPopulator::DestroyUnplaced() {
    ItemWorld* world = ItemWorld::Current();
    for (const auto& weak : itemObjects) {
        InventoryItemBase* item = weak.Get();
        if (!item || !world) continue;
        // FillContainer() sets no ItemCollection itself, so an object without one is also looked
        // for in the container's cells before it counts as unplaced.
        bool placed = item->ItemCollection != nullptr;
        if (!placed)
            if (auto* container = GetGameObject().GetComponent<IInventoryItemContainer>())
                for (const auto& cell : container->Items()) placed = placed || cell.Get() == item;
        if (!placed) world->Destroy(item);
    }
    // Emptied so that the call from OnDestroy() finds nothing left after Start() has run.
    itemObjects.clear();
}

// Matters when the component goes before Start(): the objects made in Awake() have no place yet.
void CollectionPopulator::OnDestroy() { DestroyUnplaced(); }

}  // namespace game
