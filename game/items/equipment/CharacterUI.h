#pragma once
// The collection behind the character screen: one slot per item of
// equipment the player wears or holds. It decides which item may go into
// which slot (by equipment type), what comes off first (the item that was
// there, items of blocked types), what equipping changes (the wearer's
// stats, the visuals, the bag's extra inventory slots, the armour and weapon
// conditions one frame later) and what the rest of the game is told.
//
// An equip or unequip that cannot place every item it moves answers false
// and changes nothing: the old item stays on and no stats are applied. The
// inventory it extends (extendingCollection) always has its own size plus the
// equipped bag's slots, whichever of the two is restored first.
//
// While the window showing the equipment is open at night, the wearer's
// second light is on: it comes on when the window shows at night, follows the
// day stage while the window stays open, and goes off when the window hides.

#include <cstdint>
#include <string>
#include <vector>

#include "game/items/collections/ICollectionExtender.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/items/equipment/EquipmentSlotKind.h"
#include "platform/runtime/WeakRef.h"

namespace game {
namespace windows {
class UIWindow;
}

class EquippableInventoryItem;
class IEquippableCharacter;
class StatsCollection;

class CharacterUI : public ItemCollectionBase, public ICollectionExtender {
public:
    static constexpr const char* kHasMilitaryBagKey = "HasMilitaryBag";
    // A bag of more extra slots than this is a big one.
    static constexpr std::uint32_t kMilitaryBagSlots = 9;

    CharacterUI();
    ~CharacterUI() override;

    // Set before Awake.
    std::vector<EquippableSlot> slotDefinitions;
    std::int32_t collectionPriority = 50;
    // Registers itself with the inventory manager as an equipment collection when it wakes.
    bool registerAsLoot = false;
    // The player collection that bags add slots to; must outlive this one or be reset.
    platform::WeakRef<ItemCollectionBase> extendingCollectionRef;

    std::uint32_t InitialCollectionSize() const override { return static_cast<std::uint32_t>(slotDefinitions.size()); }
    void Awake() override;
    // Publishes the equipped bag's conditions (or none's once).
    void Start();

    IEquippableCharacter* character() const { return character_; }
    // The stats of the items on move from the old wearer to the new.
    void character(IEquippableCharacter* wearer);
    StatsCollection* WearerStats() const;

    const std::vector<EquippableSlot>& equippableSlots() const { return slotDefinitions; }
    // Every active slot accepting the item's type, in slot order.
    std::vector<const EquippableSlot*> GetEquippableSlots(const InventoryItemBase& item) const;
    const EquippableSlot* SlotAt(std::uint32_t index) const;
    // Whether the items of types the item blocks can all go into the inventory.
    bool CanEquipInSlot(const EquippableSlot& slot, const EquippableInventoryItem& item) const;
    bool EquipItem(const EquippableSlot& slot, EquippableInventoryItem& item);
    bool UnEquipItem(EquippableInventoryItem& item, bool addToInventory);
    bool CanAcceptDrag(InventoryItemBase& item);
    bool AcceptDrag(InventoryItemBase& item);

    // 1 while a bag of more than kMilitaryBagSlots extra slots is on.
    static std::int32_t HasMilitaryBag();
    // The extra slots of the bag on, 0 without one.
    std::uint32_t EquippedBagSlots() const;

    ItemCollectionBase* extendingCollection() const override { return extendingCollectionRef.Get(); }
    ItemCollectionBase* extenderCollection() override { return this; }

    // The window that shows this collection; null forgets it.
    windows::UIWindow* window() const { return window_.Get(); }
    void window(windows::UIWindow* shown);

    // Overrides.
    using ItemCollectionBase::NotifyItemAdded;
    using ItemCollectionBase::SetItem;
    void NotifyItemAdded(const ItemList& items, std::uint32_t amount, bool cameFromCollection,
                         const std::string& source, bool analyticsEvent) override;
    void NotifyItemRemoved(InventoryItemBase* item, std::uint32_t itemID, std::uint32_t slot, std::uint32_t amount,
                           const std::string& sourceTo) override;
    bool CanSetItem(std::uint32_t slot, const InventoryItemBase* item) override;
    bool SetItem(std::uint32_t slot, InventoryItemBase* item) override;
    bool SwapSlots(std::uint32_t fromSlot, ItemCollectionBase& toCollection, std::uint32_t toSlot, bool repaint = true,
                   bool fireEvents = true) override;
    bool CanMergeSlots(std::uint32_t, ItemCollectionBase&, std::uint32_t) override { return false; }
    bool SwapOrMerge(std::uint32_t slot1, ItemCollectionBase& collection2, std::uint32_t slot2,
                     bool repaint = true) override;

private:
    // The items of `item`'s blocked types in other slots.
    std::vector<EquippableInventoryItem*> BlockedBy(const EquippableInventoryItem& item,
                                                    std::uint32_t exceptSlot) const;
    // Whether `leaving` can go into the player's collections when `arriving`
    // leaves `from` and the inventory's size changes by slotChange.
    bool CanPlaceLeaving(const std::vector<EquippableInventoryItem*>& leaving, const ItemCollectionBase* from,
                         std::int64_t slotChange) const;
    // Takes an item off without checks; it goes nowhere.
    void TakeOff(EquippableInventoryItem& item);
    // The inventory's size becomes its own plus the bag's slots; items in the
    // slots that go move down first. False when they cannot.
    bool FitExtendedSize();
    void PublishBagConditions(const std::string& bagName);
    // The armour-and-weapon conditions, one frame after a placement.
    void QueueArmourUpdate();
    void PublishArmourConditions();
    void ReapplyAfterRemoval(EquippableInventoryItem& removed);

    void OnWindowShown();
    void OnWindowHidden();
    void OnNightChanged(bool night);

    IEquippableCharacter* character_ = nullptr;
    platform::WeakRef<windows::UIWindow> window_;
    bool windowShown_ = false;
    // While an equip moves several items, sizes are fitted once at its end.
    int transactionDepth_ = 0;
};

}  // namespace game
