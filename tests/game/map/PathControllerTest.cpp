// Pricing a trip: cost and time from distance and progress, the premium
// bonuses on top, and the way options of a location's window.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/core/manager/GameManagerTransportController.h"
#include "game/monetisation/premium/PremiumRecords.h"
#include "platform/codec/Json.h"
#include "platform/codec/JsonRecord.h"
#include "tests/game/map/MapSceneWorld.h"
#include "tests/SourcePaths.h"

namespace gametest {
namespace {

using game::MoveType;
constexpr std::int64_t kSecond = 10'000'000;

class PathControllerTest : public MapSceneWorld {};

struct PriceCase {
    const char* name;
    game::CalculateWayConfig row;
    float distance;
    float progress;
    float pathBonus;
    float costBonus;
    std::int32_t value;
    std::int64_t time;
    float remaining;
};

TEST_F(PathControllerTest, PricesByTheRowOfTheMoveTypeWithTheBonusesAfterTheBounds) {
    const PriceCase cases[] = {
        {"free move whatever its minimum", Way(MoveType::Run, 1, 10, 100, 0, 5, 9), 50, 0, 0, 0, 0, 50 * kSecond, 50},
        {"progress 1 gives the minimums", Way(MoveType::Run, 1, 10, 100, 0.1f, 3, 9), 400, 1, 0, 0, 3, 10 * kSecond, 0},
        {"distance 0 is like progress 1", Way(MoveType::Run, 1, 10, 100, 0.1f, 3, 9), 0, 0, 0, 0, 3, 10 * kSecond, 0},
        {"cost bonus -100 makes it free", Way(MoveType::Run, 1, 10, 100, 0.1f, 3, 90), 400, 0, 0, -100, 0,
         100 * kSecond, 400},
        {"path bonus -50 halves the bounded time", Way(MoveType::Run, 1, 10, 100, 0.1f, 3, 90), 4, 0, -50, 0, 3,
         5 * kSecond, 4},
        {"path bonus -50 halves the maximum too", Way(MoveType::Run, 1, 10, 100, 0.1f, 3, 90), 900, 0, -50, 0, 90,
         50 * kSecond, 900},
        {"7.9 is cut to 7", Way(MoveType::Run, 1, 10, 100, 0.1f, 1, 90), 79, 0, 0, 0, 7, 79 * kSecond, 79},
        {"half the way prices the rest", Way(MoveType::Run, 1, 10, 1000, 0.1f, 1, 90), 300, 0.5f, 0, 0, 15,
         150 * kSecond, 150},
        {"a minimum above the maximum gives the maximum", Way(MoveType::Run, 1, 60, 30, 0.1f, 1, 90), 5, 0, 0, 0, 1,
         30 * kSecond, 5},
    };
    OpenMap();
    for (const PriceCase& c : cases) {
        SCOPED_TRACE(c.name);
        pathModel->InjectBalance(std::vector<game::CalculateWayConfig>{c.row});
        stats->GetStat("Path").Value = c.pathBonus;
        stats->GetStat("TravelCost").Value = c.costBonus;
        const game::PathParameters price = path->Calculate(MoveType::Run, c.distance, c.progress);
        EXPECT_EQ(price.Value, c.value);
        EXPECT_EQ(price.Time, c.time);
        EXPECT_FLOAT_EQ(price.Distance, c.remaining);
    }
}

// The shipped premium bonuses as the running premium sets them: "Path" -15 %
// takes time off every trip; "Energy" +25 % is the energy's regeneration and
// leaves what a run or a drive costs alone.
TEST_F(PathControllerTest, TheShippedPremiumShortensATripButNeverRaisesItsCost) {
    std::ifstream in(std::filesystem::path(HF_CONTENT_DIR) / "balance" / "Scripts.Shop.Premium.PremiumConfig.json");
    std::ostringstream text;
    text << in.rdbuf();
    std::vector<game::PremiumConfig> premium;
    platform::Json::ReadInto(text.str(), premium);
    ASSERT_FALSE(premium.empty());
    OpenMap();
    const game::PathParameters run = path->Calculate(MoveType::Run, 400, 0);
    const game::PathParameters drive = path->Calculate(MoveType::Drive, 400, 0);
    for (const game::PremiumConfig& row : premium) stats->SetStat(row.StatName, row.Value);
    ASSERT_EQ(stats->GetStat("Energy").Value, 25.0f);
    EXPECT_EQ(path->Calculate(MoveType::Run, 400, 0).Value, run.Value);
    EXPECT_EQ(path->Calculate(MoveType::Drive, 400, 0).Value, drive.Value);
    EXPECT_EQ(path->Calculate(MoveType::Run, 400, 0).Time, run.Time * 85 / 100);
}

TEST_F(PathControllerTest, AMoveTypeWithoutExactlyOneRowIsAnError) {
    MapRows rows;
    rows.ways = {Way(MoveType::Walk, 1, 1, 9, 0, 0, 0), Way(MoveType::Run, 1, 1, 9, 0, 0, 0),
                 Way(MoveType::Run, 2, 1, 9, 0, 0, 0)};
    OpenMap(std::move(rows));
    EXPECT_THROW(path->Calculate(MoveType::Drive, 10, 0), platform::InvalidOperationError);
    EXPECT_THROW(path->Calculate(MoveType::Run, 10, 0), platform::InvalidOperationError);
}

TEST_F(PathControllerTest, OptionsAreDriveWhenThereIsAVehicleThenWalkThenRun) {
    OpenMap();
    std::vector<game::WayPanelParameters> options;
    path->BuildOptions(100, options, 0);
    ASSERT_EQ(options.size(), 2u);
    EXPECT_EQ(options[0], (game::WayPanelParameters{0, 100 * kSecond, MoveType::Walk, true}));
    EXPECT_EQ(options[1], (game::WayPanelParameters{10, 50 * kSecond, MoveType::Run, true}));

    manager->Transport().SetTravelTransport(game::TransportType::Moto);
    options.clear();
    // The walk takes exactly the destination's remaining lifetime: too late.
    path->BuildOptions(100, options, 100 * kSecond);
    ASSERT_EQ(options.size(), 3u);
    EXPECT_EQ(options[0], (game::WayPanelParameters{5, 25 * kSecond, MoveType::Drive, true}));
    EXPECT_EQ(options[1], (game::WayPanelParameters{0, 100 * kSecond, MoveType::Walk, false}));
    EXPECT_EQ(options[2].IsCanMove, true);

    options.clear();
    path->BuildOptions(100, options, -5);  // the lifetime has passed: nothing is too late
    for (const auto& option : options) EXPECT_TRUE(option.IsCanMove);
}

} // namespace
} // namespace gametest
