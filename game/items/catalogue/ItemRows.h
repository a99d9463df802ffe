#pragma once
// The balance rows the item catalogue is built from, filled from the JSON tables
// of content/balance/ by field name (one array of rows per row type).
//
//   ItemConfig        one per item (ids and names unique)
//   StatConfig        any number per item, in table order: the item's stats
//   PouchItemConfigs  any number per pouch item, in table order: what it yields
//   ItemRarityConfig  the rarity rows an item's RarityId refers to

#include <cstdint>
#include <string>

#include "game/items/ItemTypes.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct ItemConfig {
    std::uint32_t ItemId = 0;
    std::string ItemName;
    ItemTypeLogic TypeLogic = ItemTypeLogic::Base;
    std::string PrefabName;
    game::ItemNameCategory ItemNameCategory = ItemNameCategory::Weapons;
    std::string IconName;
    std::uint32_t MaxStackSize = 1;
    bool IsFuel = false;
    std::string AudioClipName;
    std::string EquipmentType;
    std::string ItemCurrency;
    std::string RarityId;
    std::string EffectsKeys;

    // "ItemId:<id> ItemName:<name>"
    std::string ToString() const;
};
HF_RECORD(ItemConfig, ItemId, ItemName, TypeLogic, PrefabName, ItemNameCategory, IconName, MaxStackSize, IsFuel,
          AudioClipName, EquipmentType, ItemCurrency, RarityId, EffectsKeys)

struct StatConfig {
    std::uint32_t ItemId = 0;
    std::int32_t StatId = 0;
    // An integer or an invariant float, read by the StatDecorator.
    std::string Value;
    StatDecoratorActionEffect ActionEffect = StatDecoratorActionEffect::Add;
};
HF_RECORD(StatConfig, ItemId, StatId, Value, ActionEffect)

struct PouchItemConfigs {
    std::uint32_t ItemId = 0;
    std::uint32_t GenerateItemId = 0;
    float ChanceFactor = 1.0f;
    std::uint32_t MinStackSize = 1;
    std::uint32_t MaxStackSize = 2;
};
HF_RECORD(PouchItemConfigs, ItemId, GenerateItemId, ChanceFactor, MinStackSize, MaxStackSize)

// The rarity row; its other fields belong to the rarity service.
struct ItemRarityConfig {
    std::string RarityId;
    // The localisation key of the rarity's name.
    std::string KeyLocalize;
    // An HTML colour text ("#RRGGBB").
    std::string Color;
    // The name of a background sprite (BackgroundSpriteCatalog).
    std::string Background;
    std::int32_t Tier = 0;
    // The glow's opacity in percent.
    std::int32_t Glow = 0;
};
HF_RECORD(ItemRarityConfig, RarityId, KeyLocalize, Color, Background, Tier, Glow)

// One thing a pouch can yield: an item, the chance to roll it and its stack range.
struct InventoryItemGeneratorItem {
    std::uint32_t itemID = 0;
    float chanceFactor = 1.0f;
    std::uint32_t minStackSize = 1;
    std::uint32_t maxStackSize = 1;
};
HF_RECORD(InventoryItemGeneratorItem, itemID, chanceFactor, minStackSize, maxStackSize)

// The item row of the rarity service's own table.
struct InventoryItemConfig {
    std::uint32_t Id = 0;
    std::string ItemName;
    std::string NameLocalize;
    std::uint32_t MaxStack = 0;
    std::string TypeName;
    std::string RarityId;

    // "Id:<id> ItemName:<name>"
    std::string ToString() const;
};
HF_RECORD(InventoryItemConfig, Id, ItemName, NameLocalize, MaxStack, TypeName, RarityId)

// Table names: content/balance/<full name>.json. RegisterItemBalanceTypes
// (ItemTables.h) adds these and the item database's rows to the balance layer.
HF_TYPE(ItemConfig, "game.ItemConfig", HF_NO_BASES)
HF_TYPE(StatConfig, "game.StatConfig", HF_NO_BASES)
HF_TYPE(PouchItemConfigs, "game.PouchItemConfigs", HF_NO_BASES)
HF_TYPE(ItemRarityConfig, "game.ItemRarityConfig", HF_NO_BASES)
HF_TYPE(InventoryItemConfig, "game.InventoryItemConfig", HF_NO_BASES)

}  // namespace game
