// The shipped tier, mob and loot tables load and pass their checks.

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "game/actors/spawning/MobBalanceTable.h"
#include "game/actors/spawning/MobTierBalance.h"
#include "game/items/catalogue/ItemRows.h"
#include "game/loot/LootTable.h"
#include "platform/assets/Resources.h"
#include "platform/codec/Json.h"
#include "tests/platform/engine/TestWorld.h"
#include "tests/SourcePaths.h"

namespace {

// Returns the whole file as text, unchanged because it is opened in binary mode. A file that
// cannot be opened gives an empty string and no error here.
std::string Read(const std::string& file) {
    std::ifstream in(std::string(HF_CONTENT_DIR) + "/balance/" + file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class SpawningContentTest : public platform::testing::TestWorld {};

TEST_F(SpawningContentTest, TierAndMobTablesServeEveryLevelAndTier) {
    std::vector<game::TierConfig> tiers;
    platform::Json::ReadInto(Read("game.TierConfig.json"), tiers);
    EXPECT_TRUE(game::MobTierBalance::Problems(tiers).empty());
    // The count must hold before the loop, which uses the same index into the shipped rows and the
    // built-in defaults. The two tables must agree, so a changed MinLevel has to be changed in
    // both places.
    ASSERT_EQ(tiers.size(), 5u);
    for (std::size_t i = 0; i < tiers.size(); ++i) {
        EXPECT_EQ(tiers[i].Tier, game::MobTierBalance().Config()[i].Tier);
        EXPECT_EQ(tiers[i].MinLevel, game::MobTierBalance().Config()[i].MinLevel);
    }
    std::vector<game::MobBalance> mobs;
    platform::Json::ReadInto(Read("game.MobConfig.json"), mobs);
    EXPECT_TRUE(game::MobBalanceTable::Problems(mobs).empty());
    std::set<std::int32_t> ids;
    for (const auto& row : mobs) ids.insert(row.Id);
    // Three kinds over five tiers make fifteen required ids. Further rows are allowed, since only
    // missing ids fail.
    for (std::int32_t kind : {1, 2, 3})
        for (std::int32_t tier = 1; tier <= 5; ++tier) EXPECT_TRUE(ids.count(game::MobRowId(kind, tier))) << kind << " " << tier;
}

TEST_F(SpawningContentTest, EveryLootTableNamesKnownItemsAndHasItsTiers) {
    std::vector<game::ItemConfig> items;
    platform::Json::ReadInto(Read("game.ItemConfig.json"), items);
    std::set<std::uint32_t> known;
    for (const auto& row : items) known.insert(row.ItemId);
    // The asset type is registered before LoadAll asks for tables of that type.
    game::LootTable::RegisterAssetType();
    std::set<std::string> names;
    std::size_t withHackLoot = 0;
    for (game::LootTable* table : platform::Resources::LoadAll<game::LootTable>("Loot")) {
        SCOPED_TRACE(table->Name());
        // Names are collected before the Hack tables are skipped, so the set covers the whole
        // folder.
        names.insert(table->Name());
        EXPECT_TRUE(game::LootTableProblems(*table, [&](std::uint32_t id) { return known.count(id) > 0; }).empty());
        // Tables with Hack in their name pass the general check above but are exempt from the
        // limits on entries and cells below.
        if (table->Name().find("Hack") != std::string::npos) continue;
        EXPECT_GE(table->Entries.size(), 6u);
        EXPECT_LE(table->Entries.size(), 12u);
        EXPECT_FALSE(table->CellCounts.empty());
        if (table->HackLoot) {
            ++withHackLoot;
            EXPECT_NE(table->HackTable(), nullptr);
        }
    }
    // Six kinds over five tiers: thirty names, from Crate_T1 to ArmouredZombie_T5.
    for (const char* kind : {"Crate", "Locker", "CarTrunk", "Walker", "Dog", "ArmouredZombie"})
        for (int tier = 1; tier <= 5; ++tier)
            EXPECT_TRUE(names.count(std::string(kind) + "_T" + std::to_string(tier))) << kind << tier;
    // Without this, the HackTable check above would pass unnoticed if no table had HackLoot set.
    EXPECT_GT(withHackLoot, 0u);
}

} // namespace
