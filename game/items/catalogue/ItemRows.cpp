/*
 * Instantiates the JSON codec for the item tables and builds the short texts that identify a row.
 * The includes must supply the full definition of each row type listed.
 */
#include "game/items/catalogue/ItemRows.h"

#include <vector>

#include "game/items/catalogue/CurrencyDefinition.h"
#include "game/items/stats/StatDefinition.h"
#include "platform/codec/JsonRecord.h"
#include "game/items/IItemBase.h"

// A table is an array of rows, so the vector is instantiated, not the row alone.
HF_JSON_INSTANTIATE(std::vector<game::ItemConfig>);
HF_JSON_INSTANTIATE(std::vector<game::StatConfig>);
HF_JSON_INSTANTIATE(std::vector<game::PouchItemConfigs>);
HF_JSON_INSTANTIATE(std::vector<game::ItemRarityConfig>);
HF_JSON_INSTANTIATE(std::vector<game::InventoryItemConfig>);
HF_JSON_INSTANTIATE(std::vector<game::StatDefinition>);
HF_JSON_INSTANTIATE(std::vector<game::CurrencyDefinition>);
HF_JSON_INSTANTIATE(std::vector<game::EquipmentType>);

namespace game {

std::string ItemConfig::ToString() const { return "ItemId:" + std::to_string(ItemId) + " ItemName:" + ItemName; }

std::string InventoryItemConfig::ToString() const { return "Id:" + std::to_string(Id) + " ItemName:" + ItemName; }

}  // namespace game
