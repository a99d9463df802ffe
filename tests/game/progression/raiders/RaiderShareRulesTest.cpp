// How the raiders value a share: the result row a worth falls on, an item's
// worth by price, wear and stack, and a missing price.
#include <gtest/gtest.h>

#include <vector>

#include "game/progression/raiders/RaiderShareRules.h"

namespace {

using game::RaiderShareRules;
using game::ReputationResultSaleConfig;

// Each row carries its threshold as SalePrice, so a test can tell from that field which row was
// chosen: 300 becomes {30, "Row300", 300}. The rows keep the order given.
std::vector<ReputationResultSaleConfig> Rows(std::vector<int> thresholds) {
    std::vector<ReputationResultSaleConfig> rows;
    for (int threshold : thresholds) rows.push_back({threshold / 10, "Row" + std::to_string(threshold), threshold});
    return rows;
}

struct RowCase {
    std::vector<int> thresholds;
    float value;
    int chosen;
};

// Above means strictly above: over 0, 100 and 300, a worth of 100 passes its own threshold and
// lands on 300, and 400 falls back to the last row.
TEST(RaiderShareRules, TheResultRowIsTheFirstAboveTheWorthOrTheLast) {
    const RowCase cases[] = {
        {{0, 100, 300}, 50, 100},  {{0, 100, 300}, 100, 300}, {{0, 100, 300}, 150, 300},
        {{0, 100, 300}, 300, 300}, {{0, 100, 300}, 400, 300},
        // Below every threshold the first row is taken.
        {{100, 300}, 50, 100},
        {{0}, 15, 0},
    };
    for (const RowCase& c : cases) {
        // Held in a local so that the row pointer read below cannot outlive the table.
        const auto rows = Rows(c.thresholds);
        const ReputationResultSaleConfig* row = RaiderShareRules::ResultRow(rows, c.value);
        ASSERT_NE(row, nullptr) << c.value;
        EXPECT_EQ(row->SalePrice, c.chosen) << "worth " << c.value << " over " << rows.size() << " rows";
    }
}

// Null is the answer for an empty table, so a caller has to check before reading the row.
TEST(RaiderShareRules, AnEmptyResultTableHasNoRow) {
    EXPECT_EQ(RaiderShareRules::ResultRow({}, 50), nullptr);
}

TEST(RaiderShareRules, AnItemIsWorthItsPriceByWearAndStackAndNothingWithoutAPrice) {
    // Id 1 is listed twice and the first price wins: 10 * 0.5 * 3 = 15, where 99 would give 148.5.
    const std::vector<game::ReputationSalePriceConfig> prices = {{1, 10.0f}, {8, 2.5f}, {1, 99.0f}};
    EXPECT_FLOAT_EQ(RaiderShareRules::ItemWorth(RaiderShareRules::SalePrice(prices, 1), 0.5f, 3), 15.0f);
    EXPECT_FLOAT_EQ(RaiderShareRules::SalePrice(prices, 8), 2.5f);
    EXPECT_FLOAT_EQ(RaiderShareRules::SalePrice(prices, 21), 0.0f) << "an unpriced item adds nothing";
}

}  // namespace
