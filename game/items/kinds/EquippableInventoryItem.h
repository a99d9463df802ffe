#pragma once
// Weapons, clothes, armour and bags: an item that goes on in a typed slot of
// an equipment collection (CharacterUI), adding its stats to the wearer while
// it is on. A bag ("InventorySlots" n) adds n slots to the player's inventory.
// Using it puts it on, or takes it off when it is on.

#include <optional>

#include "game/items/InventoryItemBase.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class CharacterUI;
struct EquippableSlot;
struct CharacterEquipmentTypeBinder;

class EquippableInventoryItem : public InventoryItemBase {
public:
    static constexpr const char* kInventorySlots = "InventorySlots";

    std::unique_ptr<InventoryItemBase> Clone() const override;

    // The body binder that shows this item now; null while none does. The
    // character's equipment handler sets and clears it.
    CharacterEquipmentTypeBinder* visuallyEquippedToBinder = nullptr;

    // The integer value of the first "InventorySlots" stat (0 without one),
    // computed on first use and kept.
    std::uint32_t ExtendBySlots() const;
    bool IsBag() const { return ExtendBySlots() > 0; }
    bool IsEquipped() const { return equippedToCollection() != nullptr; }
    CharacterUI* equippedToCollection() const;

    // Put on in `slot`: its stats go to the wearer of the slot's collection.
    virtual void NotifyItemEquipped(CharacterUI& collection, const EquippableSlot& slot, std::uint32_t amount);
    // Taken off: its stats leave the wearer.
    virtual void NotifyItemUnEquipped(CharacterUI& collection, std::uint32_t amount);
    // The stats as equipment applies them: each one raises its stat.
    std::vector<StatDecorator> AppliedStats() const;
    // A bag put on: the use notice (no collection notice) and its sound.
    void NotifyBagEquipped();

    // Of the inventory manager's equipment collections, in order, the last
    // whose best slot for this item is empty, else the first with a best slot; null when none.
    virtual CharacterUI* GetBestEquipCollection() const;
    // The collection's first empty slot accepting this item, else the first accepting one; null when none.
    virtual const EquippableSlot* GetBestEquipSlot(CharacterUI& collection) const;
    virtual bool CanEquip(CharacterUI& collection) const;
    // With addToInventory: whether the player's collections can take it.
    virtual bool CanUnEquip(bool addToInventory) const;

    // Equips into the best slot, or unequips into the inventory; -2 refused, -1 failed, 1 done.
    std::int32_t UseHandler() override;
    // An equipped item comes off into the inventory first; null when it cannot.
    platform::Object* Drop() override;
    // "Extra slots" first, then the base rows.
    ItemInfo GetInfo() const override;

protected:
    bool IsPlainItem() const override { return false; }

private:
    friend class CharacterUI;
    mutable std::optional<std::uint32_t> extendBySlots_;
    platform::WeakRef<ItemCollectionBase> equippedTo_;
};

}  // namespace game
