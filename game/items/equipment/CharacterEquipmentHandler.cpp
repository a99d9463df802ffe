/*
 * Keeps the copies of worn items on the body in step with the equipment collection. Equipping goes
 * from item to slot, from slot name to binder, and from equipment type name to the item handler
 * that makes the copy; a gap anywhere ends it with nothing new shown. Binder and item point at
 * each other while the copy is up, and taking it off starts from the item's pointer. Init must
 * have supplied the collection, or slot lookups find nothing.
 */
#include "game/items/equipment/CharacterEquipmentHandler.h"

#include "game/items/collections/ICollectionItem.h"
#include "game/items/equipment/CharacterUI.h"
#include "game/items/kinds/EquippableInventoryItem.h"
#include "platform/engine/GameObject.h"

namespace game {

namespace {

EquippableInventoryItem* EquippableIn(CharacterUI& collection, std::uint32_t slot) {
    if (slot >= collection.CollectionSize()) return nullptr;
    return dynamic_cast<EquippableInventoryItem*>(collection.Item(slot).item());
}

}  // namespace

const EquippableSlot* CharacterEquipmentHandler::SlotNamed(const std::string& name) const {
    if (!characterCollection) return nullptr;
    for (const EquippableSlot& slot : characterCollection->equippableSlots())
        if (slot.SlotName == name) return &slot;
    return nullptr;
}

const EquippableSlot* CharacterEquipmentHandler::FindEquippableSlot(const EquippableInventoryItem& item) const {
    if (!characterCollection) return nullptr;
    const std::vector<EquippableSlot>& slots = characterCollection->equippableSlots();
    // With references, the slot that holds this very object wins: of two slots accepting its type,
    // an item in the second gets the second, while the type search below would give the first.
    if (characterCollection->useReferences)
        for (std::uint32_t i = 0; i < slots.size() && i < characterCollection->CollectionSize(); ++i)
            if (characterCollection->Item(i).item() == &item) return &slots[i];
    const game::EquipmentType* type = item.EquipmentType();
    if (!type) return nullptr;
    for (const EquippableSlot& slot : slots)
        for (const std::string& name : slot.equipmentTypes)
            if (name == type->name) return &slot;
    return nullptr;
}

// The result points into binders and items keep it, so that vector must not be resized or
// reassigned while items are shown.
CharacterEquipmentTypeBinder* CharacterEquipmentHandler::FindBinder(const EquippableSlot* slot) {
    if (!slot) return nullptr;
    for (CharacterEquipmentTypeBinder& binder : binders)
        if (binder.equippableSlot == slot->SlotName) return &binder;
    return nullptr;
}

ItemEquipmentHandlerBase* CharacterEquipmentHandler::HandlerFor(const EquippableSlot& slot,
                                                                const EquippableInventoryItem& item) const {
    const game::EquipmentType* type = item.EquipmentType();
    if (!type) return nullptr;
    for (const std::string& name : slot.equipmentTypes) {
        if (name != type->name) continue;
        auto found = typeHandlers.find(name);
        return found == typeHandlers.end() ? nullptr : found->second;
    }
    return nullptr;
}

void CharacterEquipmentHandler::EquipVisually(EquippableInventoryItem& item) {
    EquipVisually(item, FindEquippableSlot(item));
}

void CharacterEquipmentHandler::EquipVisually(EquippableInventoryItem& item, const EquippableSlot* slot) {
    CharacterEquipmentTypeBinder* binder = FindBinder(slot);
    if (!binder) return;
    // The old copy goes before the new handler is looked up, so an item without a handler leaves
    // the binder empty.
    if (EquippableInventoryItem* shown = binder->inventoryItem.Get()) UnEquipVisually(*shown, binder);
    ItemEquipmentHandlerBase* handler = HandlerFor(*slot, item);
    if (!handler) return;
    item.visuallyEquippedToBinder = binder;
    platform::GameObject* copy = handler->Equip(item, *binder, true);
    if (!copy) {
        // Without a copy the link set ahead of Equip is undone, so the item does not count as
        // shown.
        item.visuallyEquippedToBinder = nullptr;
        return;
    }
    binder->currentItem = copy;
    binder->inventoryItem = &item;
    OnEquippedVisually(*binder, *copy);
}

void CharacterEquipmentHandler::UnEquipVisually(EquippableInventoryItem& item) {
    CharacterEquipmentTypeBinder* binder = item.visuallyEquippedToBinder;
    if (!binder) return;
    // The binder may belong to another character's handler; only ours are touched.
    bool ours = false;
    for (CharacterEquipmentTypeBinder& own : binders) ours = ours || &own == binder;
    EquippableInventoryItem* shown = ours ? binder->inventoryItem.Get() : nullptr;
    // Matched by ID rather than by object, and it is the shown object that is taken off.
    if (shown && shown->ID() == item.ID()) UnEquipVisually(*shown, binder);
}

void CharacterEquipmentHandler::UnEquipVisually(EquippableInventoryItem& item, CharacterEquipmentTypeBinder* binder) {
    if (!binder || !binder->currentItem.Get()) return;
    const EquippableSlot* slot = SlotNamed(binder->equippableSlot);
    if (ItemEquipmentHandlerBase* handler = slot ? HandlerFor(*slot, item) : nullptr) handler->UnEquip(*binder, true);
    // The binder forgets what it showed, so a later equip does not take it off again.
    binder->currentItem = nullptr;
    // The item may have been linked to another binder since; that newer link is kept.
    if (EquippableInventoryItem* shown = binder->inventoryItem.Get(); shown && shown->visuallyEquippedToBinder == binder)
        shown->visuallyEquippedToBinder = nullptr;
    binder->inventoryItem = nullptr;
    OnUnEquippedVisually(*binder, item);
}

// Call it once the collection has exchanged the items, as each is shown for the slot it is in now.
// After swapping 0 and 3, the item now in 3 comes off slot 0's binder, found through its own link,
// and goes onto slot 3's.
void CharacterEquipmentHandler::SwapItems(CharacterUI& collection, std::uint32_t fromSlot, std::uint32_t toSlot) {
    EquippableInventoryItem* a = EquippableIn(collection, fromSlot);
    EquippableInventoryItem* b = EquippableIn(collection, toSlot);
    if (b) UnEquipVisually(*b);
    if (a) UnEquipVisually(*a);
    if (b) EquipVisually(*b, collection.SlotAt(toSlot));
    if (a) EquipVisually(*a, collection.SlotAt(fromSlot));
}

}  // namespace game
