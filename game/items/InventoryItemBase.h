#pragma once
// A live item: what differs between two units of the same item (stack size,
// wear, repair loss, where it lies), answering every definition question by
// forwarding to the definition it was made from.
//
// Live objects belong to the ItemWorld; templates (one per TypeLogic) belong to
// the item assets and are never placed in a collection. Kinds of item refine
// CanUse, UseHandler and NotifyItemUsed and override Clone.
//
// Use results: -2 not used (refused, or the collection handled the use), -1 the
// use was tried and failed, 0 usable with nothing consumed, a positive number
// the units or actions used.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/items/IItemBase.h"
#include "platform/runtime/Object.h"

namespace game {

class ItemCollectionBase;
struct StatDefinition;

class InventoryItemBase : public platform::Object, public IItemBase {
public:
    InventoryItemBase() = default;
    ~InventoryItemBase() override = default;

    // A new object of the same kind with this one's definition and a fresh state
    // (stack 1, no wear, no repair loss, in no collection).
    virtual std::unique_ptr<InventoryItemBase> Clone() const;

    // The definition; null (with the error "__itemBase == null " + the object's
    // name) when none was set. Set once when the object is made.
    const IItemBase* ItemBase() const;
    void SetItemBase(const IItemBase* definition) { itemBase_ = definition; }
    // The object's name, for log lines: the item name, or "InventoryItemBase".
    std::string ObjectName() const;

    std::uint32_t ItemIndex = 0;
    ItemCollectionBase* ItemCollection = nullptr;
    // Wear: 0 when new, the item breaks when it reaches MaxDurability.
    std::int32_t CurrentDurability = 0;
    // Repair loss in percent, raised by repairs.
    std::int32_t CurrentRepair = 0;
    // Condition in percent (0-100) for the slot's condition bar; 0 shows none.
    std::int32_t CurrentCondition = 0;

    virtual std::uint32_t CurrentStackSize() const { return currentStackSize_; }
    virtual void CurrentStackSize(std::uint32_t value) { currentStackSize_ = value; }

    // "InventoryItem |\tName: {0} |\tCount: {1} |\tDurability: {2}"
    virtual std::string ToString() const;

    // IItemBase, forwarded to the definition (empty answers without one).
    const platform::Object* Prefab() const override;
    const InventoryItemBase* ItemBasePrefab() const override;
    ItemTypeLogic TypeLogic() const override;
    std::uint32_t ID() const override;
    const std::string& ItemName() const override;
    game::ItemNameCategory ItemNameCategory() const override;
    const platform::Sprite* ItemIcon() const override;
    const std::vector<StatDecorator>& ItemStats() const override;
    std::uint32_t MaxStackSize() const override;
    bool IsFuel() const override;
    const platform::Object* AudioClip() const override;
    const game::EquipmentType* EquipmentType() const override;
    const CurrencyDefinition* Currency() const override;
    const ItemRarityConfig* RarityConfig() const override;
    const std::string& EffectsKeys() const override;
    const std::vector<InventoryItemGeneratorItem>& ItemsForGenerate() const override;
    std::string ItemCategoryNameLocalize() const override;
    std::string NameLocalize() const override;
    std::string Description() const override;
    ItemInfo GetInfo2() const override;

    // Same ID and, with checkLocation, the same collection and slot.
    virtual bool Equals(const InventoryItemBase& other) const { return Equals(other, true); }
    bool Equals(const InventoryItemBase& other, bool checkLocation) const;

    // The durability stat rounded half to even; 100 without one or without an inventory window.
    std::int32_t MaxDurability() const;
    // The durability stat rounded half to even, 0 for an item without one.
    std::int32_t DurabilityStatValue() const;
    // (MaxDurability - wear) / MaxDurability: 1 new, 0 worn out.
    float DurabilityPercentage() const;
    // Wear is a negative delta; wear never goes below 0, and reaching the maximum
    // breaks the item: it leaves its collection and is destroyed.
    void ChangeDurability(std::int32_t delta);

    virtual ItemInfo GetInfo() const;
    // Adds this item to the player's collections; the name is not used.
    virtual bool PickupItem(const std::string& collectionName);
    // Tells the collection (when alsoNotifyCollection) that `amount` was used.
    virtual void NotifyItemUsed(std::uint32_t amount, bool alsoNotifyCollection);
    virtual bool CanUse() const;
    // The dropped scene object, or null.
    virtual platform::Object* Drop();
    virtual std::int32_t UseHandler();
    // UseHandler, then ItemUsedEvent when the result is 0 or more.
    std::int32_t Use();

    std::vector<ItemUsability> GetUsabilities();
    void NotifyItemDropped(platform::Object* droppedObj);
    // True for a live object of the world, false for a template.
    bool IsInstance() const;

protected:
    // The definition as set, without the missing-definition error (templates have none).
    const IItemBase* DefinitionOrNull() const { return itemBase_; }
    // True only for the plain item class, which cannot be used.
    virtual bool IsPlainItem() const { return true; }
    // The durability stat among ItemStats, or null.
    const StatDecorator* FindDurabilityStat() const;

private:
    const IItemBase* itemBase_ = nullptr;
    std::uint32_t currentStackSize_ = 1;
};

}  // namespace game
