/*
 * Sets up enemy tiers on top of the loot world for the tests that derive from it. The constructor
 * gives the controllers pointers to the fixture's own balance tables, so a test that injects new
 * rows changes what the controllers answer. The loot tables are built in tier order, accepted by
 * the registry and then kept by the fixture.
 */
#pragma once
// A loot world with enemy tiers: a tier controller reading `level`, the enemy
// balance table, and a loot table registry holding "Crate_T1".."Crate_T5",
// each giving two apples in one cell.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/actors/spawning/EnemyBalanceController.h"
#include "game/loot/generation/LootTableRegistry.h"
#include "game/actors/spawning/MobBalanceTable.h"
#include "game/actors/spawning/MobTierBalance.h"
#include "game/actors/spawning/MobTierController.h"
#include "game/loot/LootTable.h"
#include "tests/game/loot/LootFixture.h"

namespace loottest {

class TierWorld : public LootWorld {
protected:
    explicit TierWorld(std::int32_t startLevel) : level(startLevel) {
        tiers = &controllers.AddComponent<game::MobTierController>();
        tiers->SetModel(&tierTable);
        // The level is read on each call, not copied, so a test moves the player to another tier
        // just by assigning to it.
        tiers->level = [this] { return level; };
        controllers.AddComponent<game::EnemyBalanceController>().SetModel(&mobTable);
        lootTables = &registries.AddComponent<game::LootTableRegistry>();
        for (int tier = 1; tier <= 5; ++tier) {
            auto table = std::make_unique<game::LootTable>();
            table->SetName("Crate_T" + std::to_string(tier));
            table->Entries = {{kApple, 2, 1, 1.0f, 0, 0}};
            table->CellCounts = {{1, 1.0f}};
            EXPECT_TRUE(lootTables->Accept(*table));
            // Moving the unique_ptr leaves the table at the same address, so references taken by
            // Accept stay valid. Tier n sits at index n - 1.
            tables.push_back(std::move(table));
        }
    }

    platform::GameObject& controllers = platform::GameObject::Create("Controllers");
    platform::GameObject& registries = platform::GameObject::Create("Registries");
    game::MobTierBalance tierTable;
    game::MobBalanceTable mobTable;
    game::MobTierController* tiers = nullptr;
    game::LootTableRegistry* lootTables = nullptr;
    std::vector<std::unique_ptr<game::LootTable>> tables;
    std::int32_t level;
};

} // namespace loottest
