/*
 * Moves an item on and off equipment collections and mirrors its stats onto the wearer. UseHandler
 * picks a collection and slot, then leaves the change to the collection's EquipItem or
 * UnEquipItem. NotifyItemEquipped and NotifyItemUnEquipped record or clear the collection in
 * equippedTo_ and apply the same stats with factor 1 or -1. IsEquipped, UseHandler and Drop all
 * judge by equippedTo_, so the two notices have to come in pairs.
 */
#include "game/items/kinds/EquippableInventoryItem.h"

#include "game/items/InventoryManager.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/TessaryLogger.h"
#include "game/items/equipment/CharacterEquipment.h"
#include "game/items/equipment/CharacterUI.h"
#include "game/items/kinds/ItemKindHelpers.h"
#include "game/items/stats/StatDefinition.h"
#include "game/items/stats/StatsCollection.h"

namespace game {
std::vector<StatDecorator> EquippableInventoryItem::AppliedStats() const {
    std::vector<StatDecorator> added = ItemStats();
    // Changes a copy, so the item's own stats keep their action effect.
    for (StatDecorator& stat : added) stat.actionEffect = StatDecoratorActionEffect::Add;
    return added;
}

std::unique_ptr<InventoryItemBase> EquippableInventoryItem::Clone() const {
    auto copy = std::make_unique<EquippableInventoryItem>();
    copy->SetItemBase(DefinitionOrNull());
    return copy;
}

std::uint32_t EquippableInventoryItem::ExtendBySlots() const {
    // The value is computed once and kept, 0 included, so a later change to the stats does not
    // alter the slot count.
    if (!extendBySlots_) {
        extendBySlots_ = 0u;
        for (const StatDecorator& stat : ItemStats())
            if (stat.StatDefinition && stat.StatDefinition->StatName == kInventorySlots) {
                // The clamp comes before the cast: a stat of -3 gives 0 slots, where a direct cast
                // would give over four billion.
                extendBySlots_ = static_cast<std::uint32_t>(std::max(stat.intValue(), 0));
                break;
            }
    }
    return *extendBySlots_;
}

CharacterUI* EquippableInventoryItem::equippedToCollection() const {
    // A null reference casts to null, which IsEquipped reads as not equipped.
    return dynamic_cast<CharacterUI*>(equippedTo_.Get());
}

void EquippableInventoryItem::NotifyItemEquipped(CharacterUI& collection, const EquippableSlot&, std::uint32_t) {
    equippedTo_ = &collection;
    if (StatsCollection* stats = collection.WearerStats()) stats->SetAll(AppliedStats(), 1.0f, true);
    kinds::PlayItemSound(*this);
}

void EquippableInventoryItem::NotifyItemUnEquipped(CharacterUI& collection, std::uint32_t) {
    equippedTo_ = nullptr;
    // Reverses NotifyItemEquipped by applying the same list with factor -1: a stat of 5 added
    // there is taken off here as 5. The two cancel out only while the item's stats stay the same
    // in between.
    if (StatsCollection* stats = collection.WearerStats()) stats->SetAll(AppliedStats(), -1.0f, true);
}

void EquippableInventoryItem::NotifyBagEquipped() {
    InventoryItemBase::NotifyItemUsed(1, false);
    kinds::PlayItemSound(*this);
}

CharacterUI* EquippableInventoryItem::GetBestEquipCollection() const {
    InventoryManager* manager = InventoryManager::Current();
    if (!manager) return nullptr;
    // lastEmpty is overwritten by each later match, while firstWithSlot is set once. With the
    // first collection full and the second and third empty, the third is chosen; with all three
    // full, the first.
    CharacterUI* lastEmpty = nullptr;
    CharacterUI* firstWithSlot = nullptr;
    for (CharacterUI* collection : manager->GetEquipmentCollections()) {
        const EquippableSlot* slot = GetBestEquipSlot(*collection);
        if (!slot) continue;
        if (!firstWithSlot) firstWithSlot = collection;
        if (!collection->Item(slot->index).item()) lastEmpty = collection;
    }
    return lastEmpty ? lastEmpty : firstWithSlot;
}

const EquippableSlot* EquippableInventoryItem::GetBestEquipSlot(CharacterUI& collection) const {
    const std::vector<const EquippableSlot*> slots = collection.GetEquippableSlots(*this);
    if (slots.empty()) {
        TessaryLogger::LogVerbose("No equipment location found for Item: #" + std::to_string(ID()) + " " + ItemName(),
                                  &collection);
        return nullptr;
    }
    for (const EquippableSlot* slot : slots)
        if (!collection.Item(slot->index).item()) return slot;
    // Every accepting slot is taken, so the first is returned with its item still in it; callers
    // cannot assume the result is empty. The early return above guarantees that front() exists.
    return slots.front();
}

bool EquippableInventoryItem::CanEquip(CharacterUI& collection) const {
    return CanUse() && !collection.GetEquippableSlots(*this).empty();
}

bool EquippableInventoryItem::CanUnEquip(bool addToInventory) const {
    if (!addToInventory) return true;
    InventoryManager* manager = InventoryManager::Current();
    // Without an inventory manager there is nowhere to put the item, so taking it off into the
    // inventory is refused.
    return manager && manager->CanAddItem(*this);
}

std::int32_t EquippableInventoryItem::UseHandler() {
    const std::int32_t base = InventoryItemBase::UseHandler();
    if (base < 0) return base;
    // Remembered before the change, because equipping or unequipping can move the item and alter
    // ItemCollection and ItemIndex; the notice below must name the place it was used from.
    ItemCollectionBase* from = ItemCollection;
    const std::uint32_t fromSlot = ItemIndex;
    const bool wasEquipped = IsEquipped();
    if (wasEquipped) {
        if (!equippedToCollection()->UnEquipItem(*this, true)) return -1;
    } else {
        CharacterUI* collection = GetBestEquipCollection();
        if (!collection) return -2;
        const EquippableSlot* slot = GetBestEquipSlot(*collection);
        if (!slot) {
            TessaryLogger::LogWarning("No suitable equip slot found for Item " + ItemName(), collection);
            return -2;
        }
        if (!collection->EquipItem(*slot, *this)) return -1;
    }
    // The size is read after the change, so a slot that no longer exists in the old collection
    // gets no notice.
    if (from && fromSlot < from->CollectionSize()) from->NotifyItemUsed(this, ID(), fromSlot, CurrentStackSize());
    if (!wasEquipped) TessaryLogger::LogVerbose("Used item with ID " + std::to_string(ID()), from);
    return 1;
}

platform::Object* EquippableInventoryItem::Drop() {
    // If the item cannot be taken off, the drop stops here, so it does not leave while the wearer
    // still has its stats.
    if (CharacterUI* collection = equippedToCollection())
        if (!collection->UnEquipItem(*this, true)) return nullptr;
    return InventoryItemBase::Drop();
}

ItemInfo EquippableInventoryItem::GetInfo() const {
    ItemInfo info = InventoryItemBase::GetInfo();
    info.push_front({ItemInfoRow("Extra slots", std::to_string(ExtendBySlots()), nullptr)});
    return info;
}

}  // namespace game
