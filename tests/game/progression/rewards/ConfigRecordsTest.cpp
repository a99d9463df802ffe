// Parameter rows read typed on demand, and reward grants built from item amounts.
#include <gtest/gtest.h>

#include <string>

#include "game/core/events/RewardEvents.h"
#include "game/progression/rewards/ConfigRecords.h"
#include "game/progression/rewards/ItemAmountRecord.h"
#include "platform/runtime/Errors.h"

namespace gametest {
namespace {

TEST(ConfigRecords, ParametersAreParsedOnceAndAbsentOnesReadAsMissing) {
    game::ParametersConfig<std::string> config;
    config.parameters = {{"count", "12"}, {"speed", "1.5"}, {"name", "crate"}, {"bad", "1,5"}};
    EXPECT_EQ(config.GetInt("count"), 12);
    // The repeated read must come from the value already parsed, which is why ParseCount below is
    // still 1.
    EXPECT_EQ(config.GetInt("count"), 12);
    EXPECT_EQ(config.ParseCount(), 1u);
    EXPECT_FLOAT_EQ(config.GetFloat("speed"), 1.5f);
    EXPECT_EQ(config.GetString("name"), "crate");
    // Starts at 7 so that the failed read is seen to overwrite it with 0, not leave it alone.
    float value = 7;
    EXPECT_FALSE(config.TryGetFloat("absent", value));
    EXPECT_EQ(value, 0.f);
    EXPECT_TRUE(config.TryGetFloat("speed", value));
    EXPECT_FLOAT_EQ(value, 1.5f);
    // A decimal comma is a format error; it is not read as 1 or 15.
    EXPECT_THROW(config.GetFloat("bad"), platform::FormatError);
    try {
        config.GetRaw("absent");
        // Reached only when GetRaw returns; without it the test would pass with nothing thrown.
        ADD_FAILURE();
    } catch (const platform::KeyNotFoundError& error) {
        EXPECT_STREQ(error.what(), "ParametersConfig does not contain parameter 'absent' in config data");
    }
}

TEST(ConfigRecords, RewardGrantsFromItemAmounts) {
    const game::ItemAmountRecord gold(3, 25);
    const game::RewardGrantEvent fromAmount(&gold, "ChestHunting");
    EXPECT_EQ(fromAmount.ItemName, 3);
    EXPECT_EQ(fromAmount.Amount, 25);
    EXPECT_EQ(fromAmount.Source, "ChestHunting");
    // With no item amount the source is dropped too: "ChestHunting" is passed in, yet Source stays
    // empty.
    const game::RewardGrantEvent fromNothing(nullptr, "ChestHunting");
    EXPECT_EQ(fromNothing.ItemName, 0);
    EXPECT_EQ(fromNothing.Amount, 0);
    EXPECT_EQ(fromNothing.Source, "");
}

} // namespace
} // namespace gametest
