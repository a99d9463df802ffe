// The designers' table of the constructions' noise and strikes, as the game's
// balance layer reads it from the shipped content: found under its registered
// name (with the Cyrillic capital Es the content spells it with), never under
// the plain spelling, and each row as written.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "framework/balance/BalanceAssetProvider.h"
#include "framework/balance/BalanceRowType.h"
#include "game/locations/noise/NoiseConstructionConfig.h"
#include "game/locations/raiders/RaidersTypes.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TypeInfo.h"
#include "tests/SourcePaths.h"

namespace {

TEST(NoiseConstructionRowsTest, TheShippedRowsReadUnderTheRegisteredNameAsWritten) {
    // The sink is in place before any type is registered or any folder is read, so the loop over
    // the entries further down sees what the whole load logged.
    platform::MemoryLogSink log;
    platform::ScopedLogSink scope(log);
    auto types = std::make_shared<framework::BalanceTypes>();
    game::RegisterNoiseBalanceTypes(*types);
    framework::BalanceAssetProvider provider;
    provider.SetTypes(types);
    provider.AddFolder(std::filesystem::path(HF_CONTENT_DIR) / "balance", "balance");

    const platform::TypeInfo& type = platform::TypeOf<game::NoiseConstructionConfig>();
    // The bytes D0 A1 are the UTF-8 form of U+0421, which looks just like a Latin C. The escape
    // ends at the "o" because that is no hex digit; a letter from a to f there would be read into
    // it.
    EXPECT_EQ(std::string(type.fullName), "Survival.Raiders.Noise\xD0\xA1onstructionConfig");
    ASSERT_TRUE(provider.CanProvide(type));
    const std::unique_ptr<framework::BalanceTable> table =
        provider.GetBalance(framework::RowTypeOf<game::NoiseConstructionConfig>());
    ASSERT_NE(table, nullptr);
    // The cast is unchecked and holds only because the table was asked for with this same row
    // type. The rows are a reference into the table, so the table has to outlive them.
    const auto& rows = static_cast<framework::TypedBalanceTable<game::NoiseConstructionConfig>&>(*table).rows;

    struct Row {
        const char* name;
        std::int32_t noise;
        std::int32_t hitCount;
    };
    const Row expected[] = {{"Level02Wall0", 20, 5},
                            {"Level02Wall1", 20, 5},
                            {"NeighborWall", 10, 3},
                            {"RaiderWall", 15, 3},
                            {"Table", 5, 2}};
    // This has to stop the test on a mismatch: the loop below indexes the expected rows by the
    // table's size, and a longer table would read past their end.
    ASSERT_EQ(rows.size(), std::size(expected));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(rows[i].Name, expected[i].name);
        EXPECT_EQ(rows[i].Noise, expected[i].noise);
        EXPECT_EQ(rows[i].HitCount, expected[i].hitCount);
        EXPECT_EQ(rows[i].InstrumentsType, "Melee");
    }
    // The searched text starts after the first letter of "Construction", so a message is caught
    // whichever of the two spellings it uses.
    for (const auto& entry : log.Entries())
        EXPECT_EQ(entry.message.find("onstructionConfig"), std::string::npos) << "logged: " << entry.message;

    // A fresh registry, filled only by the raiders' registration, shows that this call by itself
    // makes the name findable.
    platform::TypeRegistry registry;
    game::RegisterRaidersTypes(registry);
    EXPECT_NE(registry.FindFull("Survival.Raiders.Noise\xD0\xA1onstructionConfig"), nullptr);
    EXPECT_EQ(registry.FindFull("Survival.Raiders.NoiseConstructionConfig"), nullptr)
        << "the plain spelling is no name";
}

}  // namespace
