#include "game/crafting/CraftingRows.h"

#include <vector>

#include "game/crafting/CompensationRows.h"
#include "game/items/RewardRows.h"
#include "platform/codec/JsonRecord.h"

HF_JSON_INSTANTIATE(std::vector<game::CraftingBlueprintConfig>);
HF_JSON_INSTANTIATE(std::vector<game::CraftingBlueprintRequiredItemsConfig>);
HF_JSON_INSTANTIATE(std::vector<game::CraftingBlueprintResultItemsConfig>);
HF_JSON_INSTANTIATE(std::vector<game::CraftingCategoryConfig>);
HF_JSON_INSTANTIATE(std::vector<game::AmmunitionConfig>);
HF_JSON_INSTANTIATE(std::vector<game::RewardConfig>);
HF_JSON_INSTANTIATE(std::vector<game::RewardItem>);
HF_JSON_INSTANTIATE(std::vector<game::ItemValueBalance>);
HF_JSON_INSTANTIATE(std::vector<game::CompensationConfig>);

namespace game {

const char* RarityName(RewardRarity rarity) {
    switch (rarity) {
    case RewardRarity::Grey: return "Grey";
    case RewardRarity::Green: return "Green";
    case RewardRarity::Blue: return "Blue";
    case RewardRarity::Purple: return "Purple";
    case RewardRarity::Red: return "Red";
    }
    return "";
}

} // namespace game
