// The saved form of a live stat: its text keeps the field order, and a stat
// rebuilt from it reads as the one saved.
#include <gtest/gtest.h>

#include "game/items/stats/Stat.h"
#include "game/items/stats/StatSerializationModel.h"
#include "tests/game/items/ItemsFixture.h"

namespace itemstest {
namespace {

class StatSerializationModelTest : public ItemsFixture {};

TEST_F(StatSerializationModelTest, AStatRebuiltFromItsTextReadsAsTheOneSaved) {
    // The maximum becomes 80 * 1.5 = 120 and the value shown 30.1 * 0.5 = 15.05. The raw value
    // stays below the limit of 120 / 0.5 = 240, so it is saved unclamped. The limits are set
    // before the raw value, because the raw value is clamped against them.
    game::Stat energy(database.statDefinitions[1]);
    energy.SetMaxValueRaw(80.0f, false, false);
    energy.SetFactorMax(1.5f, false, false);
    energy.SetFactor(0.5f, false);
    energy.SetCurrentValueRaw(30.1f, false);
    const std::string text = game::StatSerializationModel::From(energy).ToJson();
    // The whole text is compared, so field order and number format both count: 80 is written as
    // 80.0 and 30.1 without float rounding digits.
    EXPECT_EQ(text, "{\"statID\":2,\"currentMaxValueRaw\":80.0,\"currentFactorMax\":1.5,\"currentFactor\":0.5,"
                    "\"currentValueRaw\":30.1,\"currentExperience\":0.0,\"currentLevelIndex\":" +
                        std::to_string(energy.currentLevelIndex()) + "}");
    auto saved = game::StatSerializationModel::Parse(text);
    ASSERT_TRUE(saved);
    auto rebuilt = saved->ToStat(database);
    ASSERT_NE(rebuilt, nullptr);
    // The addresses are compared: the rebuilt stat refers to the database's own definition, found
    // by the saved id, so the database must outlive the stat.
    EXPECT_EQ(&rebuilt->definition(), &database.statDefinitions[1]);
    EXPECT_FLOAT_EQ(rebuilt->currentMaxValue(), energy.currentMaxValue());
    EXPECT_FLOAT_EQ(rebuilt->currentValue(), energy.currentValue());
    EXPECT_FLOAT_EQ(rebuilt->currentFactor(), 0.5f);
}

TEST_F(StatSerializationModelTest, ARawValueAboveTheSavedMaximumIsClampedAndUnknownIdsGiveNone) {
    game::StatSerializationModel saved;
    saved.statID = kEnergyStat;
    saved.currentMaxValueRaw = 10.0f;
    saved.currentFactorMax = 1.0f;
    saved.currentFactor = 1.0f;
    // The limit is 10 * 1 / 1 = 10, so a raw 50 comes back as 10.
    saved.currentValueRaw = 50.0f;
    auto stat = saved.ToStat(database);
    ASSERT_NE(stat, nullptr);
    EXPECT_FLOAT_EQ(stat->currentValue(), 10.0f);

    // No definition has this id, so there is nothing to build on: the result is null and a warning
    // names the id.
    saved.statID = 99;
    EXPECT_EQ(saved.ToStat(database), nullptr);
    EXPECT_TRUE(log.Contains("Saved stat id 99", platform::LogLevel::Warning));

    ExpectError("Couldn't deserialize type StatSerializationModel - ");
    // An array is valid JSON but not the object a saved stat needs, so Parse gives an empty
    // result.
    EXPECT_FALSE(game::StatSerializationModel::Parse("[1,2]"));
}

}  // namespace
}  // namespace itemstest
