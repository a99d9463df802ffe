// Enemy tiers: the tier of a player level, refused tables, the balance row of a
// tier, and the tier step that points a loot generator at its tier's tables.

#include <gtest/gtest.h>

#include "game/actors/spawning/EnemyBalanceController.h"
#include "game/loot/generation/LootGeneratorRegistry.h"
#include "game/loot/generation/LootTableRegistry.h"
#include "game/actors/spawning/MobBalanceTable.h"
#include "game/actors/spawning/MobTierBalance.h"
#include "game/actors/spawning/MobTierController.h"
#include "game/loot/generation/TieredLootGenerator.h"
#include "game/actors/spawning/TieredMob.h"
#include "game/loot/InventoryLootGenerator.h"
#include "platform/engine/ObjectApi.h"
#include "tests/game/actors/spawning/TierWorld.h"

namespace loottest {
namespace {

class TierTest : public TierWorld {
protected:
    // Starts at level 1 and runs one frame, so the controllers are up before a test changes the
    // level or the tables.
    TierTest() : TierWorld(1) { Step(); }

    // An object whose loot follows its tier.
    platform::GameObject& TieredCrate(std::int32_t tier, std::string additional = "") {
        // Follows the order of a real spawn: build asleep, set the tier, apply it, then wake. The
        // generator has no authored table here, so a table found in it afterwards was put there by
        // ApplyTier.
        auto& go = platform::GameObject::Create("TieredCrate");
        go.SetActive(false);  // spawned inactive: the tier is applied before the generator wakes
        go.AddComponent<game::BoxTrigger>().player = &player;
        go.AddComponent<game::InventoryLootGenerator>();
        auto& tiered = go.AddComponent<game::TieredLootGenerator>();
        tiered.MainTableName = "Crate";
        tiered.AdditionalTableName = std::move(additional);
        auto& mob = go.AddComponent<game::TieredMob>();
        mob.Tier = tier;
        mob.ApplyTier();
        go.SetActive(true);
        return go;
    }

};

TEST_F(TierTest, TheTierIsThatOfTheLastRowBelowTheLevelInListOrder) {
    struct Case {
        std::vector<game::TierConfig> rows;  // empty: the default table
        std::int32_t level;
        std::int32_t tier;
    };
    // The rows hold minimum levels 0, 31 and 11 in that order. At level 40 all three are below the
    // level and the last in the list wins, giving tier 2 and not 3. At level 20 the middle row
    // drops out and the answer is again 2.
    const std::vector<game::TierConfig> outOfOrder = {{1, 0}, {3, 31}, {2, 11}};
    // The comparison is strict: level 11 is still tier 1 and level 12 is tier 2; likewise 71 is
    // tier 4 and 72 is tier 5. Level 500 shows that the last tier has no upper end.
    for (const Case& c : {Case{{}, 1, 1}, Case{{}, 11, 1}, Case{{}, 12, 2}, Case{{}, 51, 3}, Case{{}, 71, 4},
                          Case{{}, 72, 5}, Case{{}, 500, 5}, Case{outOfOrder, 40, 2}, Case{outOfOrder, 20, 2},
                          Case{outOfOrder, 5, 1}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << (c.rows.empty() ? " (defaults)" : " (out of order)"));
        tierTable.InjectBalance(c.rows.empty() ? game::MobTierBalance().Config() : c.rows);
        level = c.level;
        EXPECT_EQ(tiers->CurrentTier(), c.tier);
    }
}

TEST_F(TierTest, TablesThatCannotServeAreRefusedNamingTableRowAndField) {
    ExpectError("[MobTierBalance] The tier table is refused");
    // A first row starting at 5 would leave levels 1 to 5 without a tier, as a row serves only
    // levels above its minimum. The whole table is refused, not just that row.
    tierTable.InjectBalance({{1, 5}, {2, 11}});
    EXPECT_TRUE(log.Contains("game.TierConfig row 0, field MinLevel"));
    EXPECT_EQ(tierTable.Config().size(), 5u) << "the table held before stays";
    level = 3;
    EXPECT_EQ(tiers->CurrentTier(), 1);

    ExpectError("[MobBalanceTable] The mob table is refused");
    // Rows 0 and 2 share id 7. No mob table was loaded before, so after the refusal even id 7,
    // whose first row is sound, is not found.
    mobTable.InjectBalance({{7, 10, 0, 1, 1, 1.0f}, {107, 20, 0, 2, 2, 1.0f}, {7, 30, 0, 3, 3, 1.0f}});
    EXPECT_TRUE(log.Contains("game.MobConfig row 2, field Id: 7 repeats the id of row 0"));
    EXPECT_EQ(mobTable.Get(7), nullptr);

    ExpectError("Loot table Locker_T1 is refused");
    game::LootTable unknown;
    unknown.SetName("Locker_T1");
    // Entry 0 is valid, entry 1 has an unknown item and entry 2 an amount far over the limit. Both
    // problems must be logged from one Accept call, so the check cannot stop at the first.
    unknown.Entries = {{kApple, 1, 1, 1.0f, 0, 0}, {999, 1, 1, 1.0f, 0, 0}, {kApple, 2147483647, 2147483647, 1.0f, 0, 0}};
    EXPECT_FALSE(lootTables->Accept(unknown));
    EXPECT_TRUE(log.Contains("loot table Locker_T1 entry 1, field Id: item 999 is not in the item catalogue"));
    EXPECT_TRUE(log.Contains("loot table Locker_T1 entry 2, field MaxAmount: 2147483647 is above 16777216"));
    ExpectError("no object template named");  // the registry's own miss report
    ExpectError("Locker_T1");
    // A refused table is not registered under its name, so a later lookup misses.
    EXPECT_EQ(lootTables->GetObject("Locker_T1"), nullptr);
}

TEST_F(TierTest, AMobKindTakesTheRowOfItsTier) {
    // The row id is the kind plus 100 for each tier above the first: 7 at tier 1, 207 at tier 3.
    // Tier 4 would need 307, which is absent, so the lookup returns null and callers must allow
    // for it.
    mobTable.InjectBalance({{7, 10, 0, 1, 1, 1.0f}, {107, 20, 5, 2, 2, 1.1f}, {207, 30, 10, 3, 3, 1.2f}});
    ASSERT_NE(tiers->BalanceFor(7, 3), nullptr);
    EXPECT_EQ(tiers->BalanceFor(7, 3)->Id, 207);
    EXPECT_EQ(tiers->BalanceFor(7, 1)->Id, 7);
    EXPECT_EQ(tiers->BalanceFor(7, 4), nullptr) << "no row: the creature keeps its template's values";
}

TEST_F(TierTest, TheTierPointsTheGeneratorAtItsTables) {
    platform::GameObject& spawned = TieredCrate(3);
    auto* generator = spawned.GetComponent<game::InventoryLootGenerator>();
    ASSERT_NE(generator->mainTable.Get(), nullptr);
    EXPECT_EQ(generator->mainTable->Name(), "Crate_T3");
    EXPECT_EQ(generator->additionalTable.Get(), nullptr) << "no additional name: the slot is left alone";
    // Both slots build their names from the same tier, so the additional name "Crate" at tier 2
    // gives Crate_T2.
    platform::GameObject& withExtra = TieredCrate(2, "Crate");
    EXPECT_EQ(withExtra.GetComponent<game::InventoryLootGenerator>()->additionalTable->Name(), "Crate_T2");
    Step();
    EXPECT_TRUE(log.Contains("rolled")) << "the generator rolls from the tier's table when it starts";

    // An object restored with its saved tier gets the same tables.
    platform::GameObject& restored = TieredCrate(3);
    // Equal pointers show that generators of one tier share a single registered table instead of
    // holding copies, so a change to that table would reach them all.
    EXPECT_EQ(restored.GetComponent<game::InventoryLootGenerator>()->mainTable.Get(), generator->mainTable.Get());

    ExpectError("Null LootGenerator");
    auto& bare = platform::GameObject::Create("Bare");
    // This object has no InventoryLootGenerator for the tier to point at. ApplyTier must log the
    // error and return.
    bare.AddComponent<game::TieredLootGenerator>().MainTableName = "Crate";
    auto& mob = bare.AddComponent<game::TieredMob>();
    mob.Tier = 1;
    mob.ApplyTier();
}

TEST_F(TierTest, TheLootTemplateRegistryCachesHitsAndMisses) {
    auto& registry = platform::GameObject::Create("Templates").AddComponent<game::LootGeneratorRegistry>();
    auto& pile = platform::GameObject::Create("LootPile");
    pile.SetActive(false);  // a template: never woken
    pile.AddComponent<game::InventoryLootGenerator>();
    registry.assets.emplace_back(&pile);
    EXPECT_EQ(registry.FindTemplate("LootPile"), &pile);
    ExpectError("Null prefab Nothing");
    EXPECT_EQ(registry.FindTemplate("Nothing"), nullptr);
    EXPECT_EQ(registry.FindTemplate("Nothing"), nullptr);
    // Three lookups of two names leave two entries: the miss for "Nothing" is stored as well as
    // the hit. A template added after a miss on its name would therefore not be seen through that
    // cached answer.
    EXPECT_EQ(registry.CacheSize(), 2u) << "each name is searched once";
}

} // namespace
} // namespace loottest
