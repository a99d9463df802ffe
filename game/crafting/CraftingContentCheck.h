#pragma once
// The checks of the crafting content: the blueprint, category, reward, item
// value and constant tables of a balance folder, read together so that a row
// naming something in another table can be checked. Every problem names its
// table, row and field, and all are gathered before anyone reports them.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "game/core/manager/ConstantsModel.h"
#include "game/crafting/CompensationRows.h"
#include "game/crafting/CraftingRows.h"
#include "game/items/RewardRows.h"
#include "game/items/catalogue/ItemRows.h"

namespace game {

struct CraftingContentProblem {
    std::string table;
    // The row's index in its table; kNoRow when the problem is of the table as a whole.
    std::size_t row = 0;
    std::string field;
    std::string message;

    static constexpr std::size_t kNoRow = static_cast<std::size_t>(-1);
    // "<table> row <row>, field <field>: <message>".
    std::string ToString() const;
};

// The value type a constant's reader reads it as.
enum class ConstantType { Integer, Float, Boolean, Text };
struct ConstantReader {
    const char* key;
    ConstantType type;
};
// Every constant the game reads, with its type.
const std::vector<ConstantReader>& KnownConstants();

struct CraftingContent {
    std::vector<CraftingBlueprintConfig> blueprints;
    std::vector<CraftingBlueprintRequiredItemsConfig> required;
    std::vector<CraftingBlueprintResultItemsConfig> results;
    std::vector<CraftingCategoryConfig> categories;
    std::vector<RewardConfig> rewards;
    std::vector<RewardItem> rewardItems;
    std::vector<ItemValueBalance> itemValues;
    std::vector<ItemConfig> items;
    std::vector<ConstantConfig> constants;
    std::vector<CompensationConfig> compensation;
    // Tables that could not be read.
    std::vector<CraftingContentProblem> readProblems;

    static CraftingContent Load(const std::filesystem::path& balanceFolder);
    // The read problems and every rule the rows break.
    std::vector<CraftingContentProblem> Check() const;
};

} // namespace game
