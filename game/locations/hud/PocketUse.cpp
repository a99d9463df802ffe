#include "game/locations/hud/PocketUse.h"

#include "game/items/IItemBase.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryPlayer.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/items/equipment/CharacterUI.h"
#include "game/items/equipment/EquipmentSlotKind.h"
#include "game/items/kinds/EquippableInventoryItem.h"

namespace game {

InventoryItemBase* PocketUse::FirstItem(InventoryPlayer* player) {
    ItemCollectionBase* pocket = player ? player->skillbarCollection() : nullptr;
    if (!pocket || pocket->CollectionSize() == 0) return nullptr;
    return pocket->Item(0u).item();
}

bool PocketUse::BagFits(std::uint32_t equippedSlots, std::uint32_t offeredSlots, std::uint32_t emptySlots) {
    if (equippedSlots == 0 || equippedSlots < offeredSlots) return true;
    return equippedSlots - offeredSlots < emptySlots;
}

std::uint32_t PocketUse::EmptySlots(const InventoryPlayer& player) {
    std::uint32_t empty = 0;
    for (ItemCollectionBase* collection : player.inventoryCollections())
        for (std::uint32_t i = 0; i < collection->CollectionSize(); ++i)
            if (!collection->Item(i).item()) ++empty;
    return empty;
}

PocketUse::Outcome PocketUse::Use(InventoryPlayer& player) {
    InventoryItemBase* item = FirstItem(&player);
    if (!item) return Outcome::Nothing;
    auto* equippable = dynamic_cast<EquippableInventoryItem*>(item);
    if (!equippable) {
        item->Use();
        return Outcome::Used;
    }
    CharacterUI* equipment = player.characterUI();
    const game::EquipmentType* type = item->EquipmentType();
    const EquippableSlot* slot = nullptr;
    if (equipment && type)
        for (const EquippableSlot& candidate : equipment->equippableSlots())
            if (candidate.Accepts(type->name)) {
                slot = &candidate;
                break;
            }
    if (!slot) {
        item->Use();
        return Outcome::Used;
    }
    if (!equippable->IsBag()) {
        ItemCollectionBase* pocket = player.skillbarCollection();
        return pocket->SwapOrMerge(0u, *equipment, slot->index) ? Outcome::Equipped : Outcome::Kept;
    }
    if (!BagFits(equipment->EquippedBagSlots(), equippable->ExtendBySlots(), EmptySlots(player))) return Outcome::Kept;
    item->Use();
    return Outcome::Used;
}

} // namespace game
