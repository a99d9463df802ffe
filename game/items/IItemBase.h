#pragma once
// The read-only item definition every part of the game reads. Two classes
// implement it: ItemEntity (the catalogue's definition built from the balance
// rows) and InventoryItemBase (a live item, which forwards every member to the
// definition it was made from), so code holding either treats them alike.
// ID identifies an item everywhere: stacking, equality, saving, counting.

#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "game/items/catalogue/ItemRows.h"
#include "game/items/ItemTypes.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "game/items/stats/StatDecorator.h"

namespace platform {
class Object;
class Sprite;
}  // namespace platform

namespace game {

class InventoryItemBase;
struct CurrencyDefinition;

// The equipment type an item equips to, found by name; types are equal when
// their names are. Equipping an item of this type first takes off the items of
// the blocked types (they cannot be worn together).
struct EquipmentType {
    std::string name;
    std::vector<std::string> blockedTypes;

    bool Blocks(const std::string& typeName) const {
        for (const std::string& blocked : blockedTypes)
            if (blocked == typeName) return true;
        return false;
    }
    friend bool operator==(const EquipmentType& a, const EquipmentType& b) { return a.name == b.name; }
};
HF_RECORD(EquipmentType, name, blockedTypes)
HF_TYPE(EquipmentType, "game.EquipmentType", HF_NO_BASES)

using ItemInfo = std::list<std::vector<ItemInfoRow>>;

class IItemBase {
public:
    virtual ~IItemBase() = default;

    // The 3D model loaded by PrefabName; null when none.
    virtual const platform::Object* Prefab() const = 0;
    // The item object template of the definition's TypeLogic.
    virtual const InventoryItemBase* ItemBasePrefab() const = 0;
    virtual ItemTypeLogic TypeLogic() const = 0;
    virtual std::uint32_t ID() const = 0;
    virtual const std::string& ItemName() const = 0;
    virtual game::ItemNameCategory ItemNameCategory() const = 0;
    virtual const platform::Sprite* ItemIcon() const = 0;
    // Never null; may be empty.
    virtual const std::vector<StatDecorator>& ItemStats() const = 0;
    virtual std::uint32_t MaxStackSize() const = 0;
    virtual bool IsFuel() const = 0;
    virtual const platform::Object* AudioClip() const = 0;
    // Null when the item is not equipment.
    virtual const game::EquipmentType* EquipmentType() const = 0;
    // Null when the item does not stand for a currency.
    virtual const CurrencyDefinition* Currency() const = 0;
    // Null when RarityId matches no rarity row.
    virtual const ItemRarityConfig* RarityConfig() const = 0;
    virtual const std::string& EffectsKeys() const = 0;
    // What a pouch yields; empty for other items.
    virtual const std::vector<InventoryItemGeneratorItem>& ItemsForGenerate() const = 0;
    virtual std::string ItemCategoryNameLocalize() const = 0;
    // "Items_Name/Item_" + ID, translated ("" when missing).
    virtual std::string NameLocalize() const = 0;
    // "Items_Desc/Item_" + ID, translated ("" when missing).
    virtual std::string Description() const = 0;
    virtual ItemInfo GetInfo2() const = 0;
};

}  // namespace game
