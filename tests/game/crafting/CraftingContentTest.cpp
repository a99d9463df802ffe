// The shipped crafting content passes its checks, and each rule refuses a
// broken copy naming the table, the row and the field.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "game/crafting/CraftingContentCheck.h"
#include "tests/SourcePaths.h"

namespace craftingtest {
namespace {

// Loads the balance tables from the content folder and runs their check twice over: once on the
// tables as they are, which must give no problems, and then on copies with a single deliberate
// change each. A changed copy has to produce a problem whose table, row and field all match the
// case. Row numbers are zero-based positions in the loaded vectors, found by searching for an id
// or a name where the case needs a particular kind of row.
game::CraftingContent Shipped() { return game::CraftingContent::Load(std::string(HF_CONTENT_DIR) + "/balance"); }

// Returns the size of the table when the id is absent, so a caller has to compare the result with
// the size before using it as an index.
std::size_t RowOf(const std::vector<game::CraftingBlueprintConfig>& rows, std::int32_t id) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].BlueprintId == id) return i;
    return rows.size();
}

TEST(CraftingContent, TheShippedTablesPassEveryCheck) {
    const game::CraftingContent content = Shipped();
    for (const auto& problem : content.Check()) ADD_FAILURE() << problem.ToString();
    // These are lower bounds, so content can grow without touching the test. The constants are
    // compared exactly, which means that adding one to the table also requires an entry in
    // KnownConstants.
    EXPECT_GE(content.blueprints.size(), 50u);
    EXPECT_GE(content.categories.size(), 8u);
    EXPECT_GE(content.rewards.size(), 15u);
    EXPECT_EQ(content.constants.size(), game::KnownConstants().size());
}

TEST(CraftingContent, EachRuleNamesTableRowAndField) {
    const game::CraftingContent shipped = Shipped();
    const std::size_t upgrade = RowOf(shipped.blueprints, 600);
    ASSERT_LT(upgrade, shipped.blueprints.size());
    // The melting plant's ore-to-ingot recipe and the medical table's herb row.
    const std::size_t melting = RowOf(shipped.blueprints, 401);
    ASSERT_LT(melting, shipped.blueprints.size());
    // The searches from here on have no end condition of their own; at() throws std::out_of_range
    // once the rows run out, which fails the test instead of reading past the table.
    std::size_t stationRow = 0;
    while (shipped.required.at(stationRow).BlueprintId != 811) ++stationRow;
    std::size_t drones = 0;
    while (shipped.constants.at(drones).Name != "PlayerStartDrones") ++drones;
    // A crate row: its ItemName is the id of a loot box reward.
    std::size_t crate = 0;
    while (shipped.rewardItems.at(crate).ActionType != game::RewardActionType::ADD_LOOTBOX) ++crate;
    // The damage edits a copy in place, and the other three fields say where the resulting problem
    // must be reported.
    struct Case {
        const char* name;
        std::function<void(game::CraftingContent&)> damage;
        std::string table;
        std::size_t row;
        std::string field;
    };
    // For a repeated key the later row is the one named: reward row 2 takes the id of row 0, and
    // row 2 is expected. Row positions found above are captured by value. The removed constant has
    // no row left to point at, so it is reported with kNoRow.
    const std::vector<Case> cases = {
        {"repeated blueprint id", [](auto& c) { c.blueprints[1].BlueprintId = c.blueprints[0].BlueprintId; },
         "game.CraftingBlueprintConfig.json", 1, "BlueprintId"},
        {"repeated category id", [](auto& c) { c.categories[1].CategoryId = c.categories[0].CategoryId; },
         "game.CraftingCategoryConfig.json", 1, "CategoryId"},
        {"repeated reward id", [](auto& c) { c.rewards[2].RewardId = c.rewards[0].RewardId; }, "game.RewardConfig.json",
         2, "RewardId"},
        {"list entry naming nothing", [](auto& c) { c.categories[0].ListBlueprints += ";9999"; },
         "game.CraftingCategoryConfig.json", 0, "ListBlueprints"},
        {"upgrade entry that is no number", [](auto& c) { c.categories[1].ListUpgradeBlueprints += ";x"; },
         "game.CraftingCategoryConfig.json", 1, "ListUpgradeBlueprints"},
        {"reward item naming nothing", [](auto& c) { c.rewardItems[0].ItemName = "unobtainium"; },
         "game.RewardItem.json", 0, "ItemName"},
        {"result naming no item", [](auto& c) { c.results[0].ItemId = 9999; },
         "game.CraftingBlueprintResultItemsConfig.json", 0, "ItemId"},
        {"station recipe without a duration", [melting](auto& c) { c.blueprints[melting].CraftingTimeDuration = 0; },
         "game.CraftingBlueprintConfig.json", melting, "CraftingTimeDuration"},
        {"station recipe naming no item", [stationRow](auto& c) { c.required[stationRow].ItemId = 9999; },
         "game.CraftingBlueprintRequiredItemsConfig.json", stationRow, "ItemId"},
        {"repeated icon name", [](auto& c) { c.categories[2].CategoryIconName = c.categories[0].CategoryIconName; },
         "game.CraftingCategoryConfig.json", 2, "CategoryIconName"},
        {"upgrade without a speed factor", [upgrade](auto& c) { c.blueprints[upgrade].WorkbenchSpeedFactor = 0; },
         "game.CraftingBlueprintConfig.json", upgrade, "WorkbenchSpeedFactor"},
        {"constant not of its reader's type", [drones](auto& c) { c.constants[drones].Value = "three"; },
         "ConstantConfig.json", drones, "Value"},
        {"loot box row naming no loot box", [crate](auto& c) { c.rewardItems[crate].ItemName = "box"; },
         "game.RewardItem.json", crate, "ItemName"},
        {"loot box row naming a pack", [crate](auto& c) { c.rewardItems[crate].ItemName = "1"; },
         "game.RewardItem.json", crate, "ItemName"},
        {"compensation row naming no reward", [](auto& c) { c.compensation[1].RewardID = 9999; },
         "game.CompensationConfig.json", 1, "RewardID"},
        {"missing constant", [drones](auto& c) { c.constants.erase(c.constants.begin() + static_cast<long>(drones)); },
         "ConstantConfig.json", game::CraftingContentProblem::kNoRow, "Name"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case keeps one damage from leaking into the next.
        game::CraftingContent content = shipped;
        c.damage(content);
        // A damage may break more than one rule (a changed id leaves its rows
        // naming nothing); the rule under test must be among them.
        const auto problems = content.Check();
        // The three parts must match within one problem; a right table from one and a right field
        // from another do not count.
        const bool named = std::any_of(problems.begin(), problems.end(), [&](const game::CraftingContentProblem& p) {
            return p.table == c.table && p.row == c.row && p.field == c.field;
        });
        // Collects the problems that were found, so a failing case shows what was reported in
        // place of the expected one.
        std::string all;
        for (const auto& problem : problems) all += "\n  " + problem.ToString();
        EXPECT_TRUE(named) << c.name << ":" << all;
    }
}

} // namespace
} // namespace craftingtest
