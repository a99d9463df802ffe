/*
 * Loads ten balance tables from a folder and checks them against each other, gathering problems as
 * values instead of stopping at the first. CraftingContent::Load fills one vector per table
 * through ReadTable and notes unreadable tables in readProblems. Check starts from a copy of those
 * notes, looks for repeated ids with CheckUnique, builds lookups of the known ids and then walks
 * the tables that refer to them. It changes nothing in the content, so a second run gives the same
 * list.
 */
#include "game/crafting/CraftingContentCheck.h"

#include <charconv>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "platform/codec/Json.h"
#include "platform/runtime/Errors.h"

namespace game {
namespace {

// Each name is both the file opened in the balance folder and the table named in a problem, so a
// report points at the file to edit.
constexpr const char* kBlueprintTable = "game.CraftingBlueprintConfig.json";
constexpr const char* kRequiredTable = "game.CraftingBlueprintRequiredItemsConfig.json";
constexpr const char* kResultTable = "game.CraftingBlueprintResultItemsConfig.json";
constexpr const char* kCategoryTable = "game.CraftingCategoryConfig.json";
constexpr const char* kRewardTable = "game.RewardConfig.json";
constexpr const char* kCompensationTable = "game.CompensationConfig.json";
constexpr const char* kRewardItemTable = "game.RewardItem.json";
constexpr const char* kItemValueTable = "game.ItemValueBalance.json";
constexpr const char* kItemTable = "game.ItemConfig.json";
constexpr const char* kConstantTable = "ConstantConfig.json";

// Failures become entries in readProblems and leave rows empty; a platform::Error from the parser
// does not leave this function.
template <class T>
void ReadTable(CraftingContent& content, const std::filesystem::path& folder, const char* table, std::vector<T>& rows) {
    std::ifstream in(folder / table, std::ios::binary);
    if (!in) {
        content.readProblems.push_back({table, CraftingContentProblem::kNoRow, "", "cannot be read"});
        return;
    }
    std::ostringstream text;
    text << in.rdbuf();
    try {
        platform::Json::ReadInto(text.str(), rows);
    } catch (const platform::Error& error) {
        content.readProblems.push_back({table, CraftingContentProblem::kNoRow, "", error.what()});
        // Drops anything read before the failure, so Check does not judge part of a table.
        rows.clear();
    }
}

// The parts of a ";"-joined id list; empty parts are left out.
std::vector<std::string> ListParts(const std::string& list) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // An example: "12;;7" has size 5. The parts found are [0,2) "12", [3,3) empty and skipped, and
    // [4,5) "7"; start then becomes 6 and the loop ends. An empty list gives no parts.
    while (start <= list.size()) {
        // After the last ';' find returns npos, which min turns into the end of the list, so the
        // last part needs no closing ';'.
        const std::size_t end = std::min(list.find(';', start), list.size());
        if (end > start) parts.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// Accepts a whole decimal number and nothing else: "12" and "-5" pass, while "", " 12", "+12",
// "12a" and numbers beyond 32 bits fail. The value is meaningful only when the result is true,
// since "12a" still stores 12.
bool ParseInt(const std::string& text, std::int32_t& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

template <class Rows, class Key>
void CheckUnique(std::vector<CraftingContentProblem>& problems, const Rows& rows, const char* table, const char* field,
                 Key key) {
    // Keeps the first row of each key, so every later repeat refers back to that one: keys 5, 7,
    // 5, 5 report rows 2 and 3, both as repeats of row 0.
    std::map<std::string, std::size_t> seen;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string value = key(rows[i]);
        const auto [at, fresh] = seen.emplace(value, i);
        if (!fresh)
            problems.push_back({table, i, field, "repeats " + value + " of row " + std::to_string(at->second)});
    }
}

} // namespace

std::string CraftingContentProblem::ToString() const {
    std::string text = table;
    // kNoRow is the largest size_t and would print as a huge row number, so whole-table problems
    // leave the row out, as in "game.RewardConfig.json: cannot be read". Rows count from 0.
    if (row != kNoRow) text += " row " + std::to_string(row);
    if (!field.empty()) text += ", field " + field;
    return text + ": " + message;
}

const std::vector<ConstantReader>& KnownConstants() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // Check demands a row for each entry, so adding a key here also makes it required in the
    // constant table.
    static const std::vector<ConstantReader> known = {
        {"IdPremiumLot", ConstantType::Integer},
        {"PlayerStartDrones", ConstantType::Integer},
        {"HUDOffersAutoScrollDelay", ConstantType::Float},
        {"CanGiveFirstPurchaseReward", ConstantType::Boolean},
        {"MinPlayerNameLength", ConstantType::Integer},
        {"MaxPlayerNameLength", ConstantType::Integer},
        {"PlayerNameChangeCooldown", ConstantType::Integer},
        {"BattlePass/IsEnabled", ConstantType::Boolean},
        {"BattlePass/EndTime", ConstantType::Text},
        {"BattlePass/StartLevel", ConstantType::Integer},
        {"BuyEnergyAdsLimitCount", ConstantType::Integer},
        {"BuyEnergyEnergyAdsReward", ConstantType::Integer},
        {"BuyEnergyEnergyGoldForEnergy", ConstantType::Float},
        {"BuyEnergyReloadRewardTime", ConstantType::Integer},
    };
    return known;
}

namespace {

// The kinds whose rounds run by themselves on a timer.
bool IsProductionStation(CraftingCategoryType type) {
    // Check demands a duration above 0 for the recipes of the kinds listed here. A kind that falls
    // to the default is not held to that, so a new self-running station has to be added.
    switch (type) {
    case CraftingCategoryType::MeltingPlant:
    case CraftingCategoryType::ImprovedMeltingPlant:
    case CraftingCategoryType::MedicalTable:
    case CraftingCategoryType::ChemicalLabratory1:
    case CraftingCategoryType::ChemicalLabratory2:
    case CraftingCategoryType::ChemicalLabratory3:
    case CraftingCategoryType::OilRig:
        return true;
    default:
        return false;
    }
}

} // namespace

// Each table is read on its own, so one bad file does not keep the others from loading. It stays
// empty, though, and Check then also reports the rows that refer into it: without the item table,
// every recipe row names no item.
CraftingContent CraftingContent::Load(const std::filesystem::path& balanceFolder) {
    CraftingContent content;
    ReadTable(content, balanceFolder, kBlueprintTable, content.blueprints);
    ReadTable(content, balanceFolder, kRequiredTable, content.required);
    ReadTable(content, balanceFolder, kResultTable, content.results);
    ReadTable(content, balanceFolder, kCategoryTable, content.categories);
    ReadTable(content, balanceFolder, kRewardTable, content.rewards);
    ReadTable(content, balanceFolder, kRewardItemTable, content.rewardItems);
    ReadTable(content, balanceFolder, kItemValueTable, content.itemValues);
    ReadTable(content, balanceFolder, kItemTable, content.items);
    ReadTable(content, balanceFolder, kConstantTable, content.constants);
    ReadTable(content, balanceFolder, kCompensationTable, content.compensation);
    return content;
}

std::vector<CraftingContentProblem> CraftingContent::Check() const {
    // Read problems come first in the report, ahead of the reference errors an empty table brings
    // with it.
    std::vector<CraftingContentProblem> problems = readProblems;
    CheckUnique(problems, blueprints, kBlueprintTable, "BlueprintId",
                [](const CraftingBlueprintConfig& row) { return std::to_string(row.BlueprintId); });
    CheckUnique(problems, categories, kCategoryTable, "CategoryId",
                [](const CraftingCategoryConfig& row) { return row.CategoryId; });
    CheckUnique(problems, rewards, kRewardTable, "RewardId",
                [](const RewardConfig& row) { return std::to_string(row.RewardId); });

    // Maps an id to its row, so that a problem found through a category can name the blueprint's
    // own row. With a repeated id emplace keeps the first row, the same one CheckUnique refers to.
    std::map<std::int32_t, std::size_t> blueprintRow;
    for (std::size_t i = 0; i < blueprints.size(); ++i) blueprintRow.emplace(blueprints[i].BlueprintId, i);
    std::set<std::uint32_t> itemIds;
    std::set<std::string> itemNames;
    for (const ItemConfig& item : items) {
        itemIds.insert(item.ItemId);
        itemNames.insert(item.ItemName);
    }
    // Loot box ids are a subset of the reward ids, kept apart because a loot box row must name a
    // reward of that type, not just any reward.
    std::set<std::int32_t> rewardIds, lootboxIds;
    for (const RewardConfig& reward : rewards) {
        rewardIds.insert(reward.RewardId);
        if (reward.RewardType == RewardConfigType::LOOTBOX) lootboxIds.insert(reward.RewardId);
    }

    for (std::size_t i = 0; i < compensation.size(); ++i)
        if (!rewardIds.count(compensation[i].RewardID))
            problems.push_back({kCompensationTable, i, "RewardID",
                                "names no reward: " + std::to_string(compensation[i].RewardID)});

    // Generic because the ingredient and result rows are different types with the same three
    // members. The tests are independent, so one row can give up to three problems.
    auto checkRecipeRows = [&](const auto& rows, const char* table) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (!blueprintRow.count(rows[i].BlueprintId))
                problems.push_back({table, i, "BlueprintId", "names no blueprint: " + std::to_string(rows[i].BlueprintId)});
            // The sign is tested before the cast: -1 would otherwise turn into 4294967295 and be
            // looked up as an item id.
            if (rows[i].ItemId < 0 || !itemIds.count(static_cast<std::uint32_t>(rows[i].ItemId)))
                problems.push_back({table, i, "ItemId", "names no item: " + std::to_string(rows[i].ItemId)});
            if (rows[i].Count <= 0)
                problems.push_back({table, i, "Count", "is not positive: " + std::to_string(rows[i].Count)});
        }
    };
    checkRecipeRows(required, kRequiredTable);
    checkRecipeRows(results, kResultTable);

    std::map<std::string, std::size_t> iconRow;
    for (std::size_t i = 0; i < categories.size(); ++i) {
        const CraftingCategoryConfig& category = categories[i];
        // Categories without an icon are left out, so several may have an empty name without
        // counting as repeats.
        if (!category.CategoryIconName.empty()) {
            const auto [at, fresh] = iconRow.emplace(category.CategoryIconName, i);
            if (!fresh)
                problems.push_back({kCategoryTable, i, "CategoryIconName",
                                    "repeats " + category.CategoryIconName + " of row " + std::to_string(at->second)});
        }
        // Both lists must name known blueprints, but the rules on the blueprint's values differ:
        // upgrades need a speed factor, station recipes a duration. The field name doubles as the
        // selector and as the text of the report.
        for (const char* field : {"ListBlueprints", "ListUpgradeBlueprints"}) {
            const bool upgrades = std::string(field) == "ListUpgradeBlueprints";
            for (const std::string& part : ListParts(upgrades ? category.ListUpgradeBlueprints : category.ListBlueprints)) {
                std::int32_t id = 0;
                // A part that is no number is treated like an unknown id, and the report shows the
                // part as written.
                const auto found = ParseInt(part, id) ? blueprintRow.find(id) : blueprintRow.end();
                if (found == blueprintRow.end()) {
                    problems.push_back({kCategoryTable, i, field, "names no blueprint: " + part});
                    // The tests below read the blueprint through found, so an unknown id must not
                    // reach them. They are written as !(x > 0) so that a NaN is reported too, and
                    // they blame the blueprint's row, not the category's. A blueprint listed by
                    // two categories can be reported once for each.
                    continue;
                }
                // A factor of 0 would divide the upgraded workbench's round time by zero.
                if (upgrades && !(blueprints[found->second].WorkbenchSpeedFactor > 0.0f))
                    problems.push_back({kBlueprintTable, found->second, "WorkbenchSpeedFactor",
                                        "an upgrade of " + category.CategoryId + " needs a factor above 0"});
                // A production station's round of no length would be produced again every frame.
                if (!upgrades && IsProductionStation(category.CategoryType) &&
                    !(blueprints[found->second].CraftingTimeDuration > 0.0f))
                    problems.push_back({kBlueprintTable, found->second, "CraftingTimeDuration",
                                        "a recipe of the station " + category.CategoryId + " needs a duration above 0"});
            }
        }
    }

    for (std::size_t i = 0; i < rewardItems.size(); ++i) {
        // A loot box row holds the id of the loot box's reward in ItemName.
        if (rewardItems[i].ActionType == RewardActionType::ADD_LOOTBOX) {
            std::int32_t box = 0;
            // The name must hold the number itself: "42" passes if reward 42 is a loot box, while
            // an item name fails to parse and is reported.
            if (!ParseInt(rewardItems[i].ItemName, box) || !lootboxIds.count(box))
                problems.push_back({kRewardItemTable, i, "ItemName", "names no loot box: " + rewardItems[i].ItemName});
        } else if (!itemNames.count(rewardItems[i].ItemName)) {
            problems.push_back({kRewardItemTable, i, "ItemName", "names no item: " + rewardItems[i].ItemName});
        }
        // Tested for both kinds of row, apart from the name, so one row can give two problems.
        if (!rewardIds.count(rewardItems[i].RewardId))
            problems.push_back({kRewardItemTable, i, "RewardId", "names no reward: " + std::to_string(rewardItems[i].RewardId)});
    }
    std::set<std::int32_t> valued;
    // Value rows use signed ids and items unsigned ones, hence the cast in the lookup below.
    for (const ItemValueBalance& value : itemValues) valued.insert(value.Id);
    for (std::size_t i = 0; i < items.size(); ++i)
        if (!valued.count(static_cast<std::int32_t>(items[i].ItemId)))
            problems.push_back({kItemTable, i, "ItemId", "has no row in " + std::string(kItemValueTable)});

    for (const ConstantReader& reader : KnownConstants()) {
        bool present = false;
        for (std::size_t i = 0; i < constants.size(); ++i) {
            // The search goes on after a match, so if a key has several rows each of their values
            // is checked.
            if (constants[i].Name != reader.key) continue;
            present = true;
            try {
                // The conversions run only for the exception they throw on a bad value; the result
                // is dropped. Text needs no conversion, so any value passes.
                switch (reader.type) {
                case ConstantType::Integer: ConvertConstant<std::int32_t>(reader.key, constants[i].Value); break;
                case ConstantType::Float: ConvertConstant<float>(reader.key, constants[i].Value); break;
                case ConstantType::Boolean: ConvertConstant<bool>(reader.key, constants[i].Value); break;
                case ConstantType::Text: break;
                }
            } catch (const platform::FormatError& error) {
                problems.push_back({kConstantTable, i, "Value", error.what()});
            }
        }
        // Reported without a row, since there is none to point at; a constant table that could not
        // be read lacks every key.
        if (!present)
            problems.push_back({kConstantTable, CraftingContentProblem::kNoRow, "Name", std::string("lacks ") + reader.key});
    }
    return problems;
}

} // namespace game
