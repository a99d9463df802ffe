// The home's start items as read from their asset: a broken asset with a huge list is cut to
// the limit with one error, not built item by item.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/building/BasicLocationSettings.h"
#include "tests/game/GameWorld.h"

namespace buildingtest {
namespace {

using game::BasicLocationSettings;

nlohmann::json StartItems(std::size_t count) {
    nlohmann::json items = nlohmann::json::array();
    for (std::size_t k = 0; k < count; ++k)
        items.push_back({{"BlueprintId", 501}, {"CellI", static_cast<int>(k % 50)}, {"CellJ", static_cast<int>(k / 50)},
                         {"Position", "Left"}, {"RotateAngle", 0}});
    return nlohmann::json{{"SizeX", 10}, {"SizeY", 10}, {"Items", items}};
}

class BasicLocationSettingsTest : public gametest::PrefsWorld {};

TEST_F(BasicLocationSettingsTest, AListPastTheLimitKeepsItsHeadWithOneError) {
    const struct {
        std::size_t count;
        std::size_t kept;
        bool error;
    } cases[] = {
        {7, 7, false},
        {BasicLocationSettings::kMaxStartItems, BasicLocationSettings::kMaxStartItems, false},
        {BasicLocationSettings::kMaxStartItems + 1, BasicLocationSettings::kMaxStartItems, true},
        {5000, BasicLocationSettings::kMaxStartItems, true},
    };
    ExpectError("start items, past the limit of 1000: only the first 1000 are built");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        log.Clear();
        BasicLocationSettings settings;
        BasicLocationSettings::ReadFields(StartItems(c.count), settings);
        ASSERT_EQ(settings.Items.size(), c.kept);
        EXPECT_EQ(settings.Items.back().CellI, static_cast<int>((c.kept - 1) % 50)) << "the head, in order";
        if (c.error) {
            ASSERT_EQ(log.Errors().size(), 1u);
            EXPECT_NE(log.Errors()[0].message.find("[BasicLocationSettings] " + std::to_string(c.count) + " start items"),
                      std::string::npos)
                << log.Errors()[0].message;
        } else {
            EXPECT_TRUE(log.Errors().empty());
        }
    }
}

} // namespace
} // namespace buildingtest
