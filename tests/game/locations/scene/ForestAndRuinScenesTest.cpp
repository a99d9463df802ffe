// The forest (Level01) and the ruined town (Level03) as shipped, entered after
// the start scene: what loading them logs, the tiers of the loot and creature
// tables they name, the walk from the arrival point to every container and to
// the exit, and what a revisit finds of a container the player emptied.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "game/actors/spawning/MobSpawnEntry.h"
#include "game/core/EnemyTemplateRegistry.h"
#include "game/locations/exits/LocationExit.h"
#include "game/locations/root/LocationSettings.h"
#include "game/locations/save/LocationSaveManager.h"
#include "game/items/InventoryItemBase.h"
#include "game/loot/BoxTrigger.h"
#include "game/loot/InventoryLootGenerator.h"
#include "game/loot/LootTable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/nav/NavMesh.h"
#include "tests/game/BootedGame.h"
#include "tests/game/locations/EnterLocation.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace {

using platform::Vector3;

struct SceneCase {
    const char* scene;
    std::set<std::string> tiers;  // "_T1" and the like, the tiers its map rows ask for
    const char* emptied;          // a container the revisit case empties
    const char* untouched;        // one it leaves as rolled
};

const SceneCase kScenes[] = {
    // The forest serves tier 1 sites, a tier 2 resource site and a tier 3 motel.
    {"Level01", {"_T1", "_T2", "_T3"}, "L01_TrailCrate", "L01_MillChest"},
    // The ruin: a tier 1 scrap heap, tier 2 crow's nest and radio mast, tier 3 bridge and graveyard.
    {"Level03", {"_T1", "_T2", "_T3"}, "L03_RubbleCrate", "L03_NestLocker"},
};

std::string TierOf(const std::string& name) {
    const auto at = name.rfind("_T");
    return at == std::string::npos ? std::string() : name.substr(at);
}

// The booted game, then one shipped scene; `mark` is where the scene's own
// log lines begin.
class ShippedVisit {
public:
    explicit ShippedVisit(std::string scene) : scene_(std::move(scene)), game_(data_.Path()) {
        started_ = game_.StartUp(true);
        game_.Engine().StepFrames(60);
        mark_ = game_.log.Entries().size();
        if (started_) started_ = Enter();
    }

    bool Started() const { return started_; }
    platform::Engine& Engine() { return game_.Engine(); }

    bool Enter() { return gametest::EnterLocation(game_, scene_); }

    // Writes the location as leaving it does, then enters again.
    bool Revisit() {
        game::LocationSaveManager::Instance()->SaveLocation("");
        return Enter();
    }

    // Warnings and errors logged since the start scene had settled.
    std::vector<std::string> Complaints() const {
        std::vector<std::string> found;
        const auto entries = game_.log.Entries();
        for (std::size_t i = mark_; i < entries.size(); ++i)
            if (entries[i].level >= platform::LogLevel::Warning) found.push_back(entries[i].message);
        return found;
    }

private:
    std::string scene_;
    platform::testing::TemporaryFolder data_;
    gametest::BootedGame game_;
    std::size_t mark_ = 0;
    bool started_ = false;
};

game::BoxTrigger* Box(const std::string& uniqueName) {
    for (game::BoxTrigger* box : platform::FindObjectsOfType<game::BoxTrigger>(true))
        if (box->uniqueName == uniqueName && !box->GetGameObject().IsDestroyFlagged()) return box;
    return nullptr;
}

std::vector<std::uint32_t> HeldIds(const game::BoxTrigger& box) {
    std::vector<std::uint32_t> ids;
    for (const auto& cell : box.Items())
        if (cell) ids.push_back(cell->ID());
    return ids;
}

// A complete walk from `from` to a spot beside `target` (which may stand in an
// obstacle's hole); the spot is tried on eight sides.
bool Walkable(Vector3 from, Vector3 target, float reach) {
    for (int side = 0; side < 8; ++side) {
        const float angle = static_cast<float>(side) * 0.785398f;
        const Vector3 spot{target.x + reach * std::cos(angle), 0, target.z + reach * std::sin(angle)};
        platform::NavMeshPath path;
        if (!platform::NavMesh::CalculatePath(from, spot, platform::NavMesh::AllAreas, path)) continue;
        if (path.status != platform::NavMeshPathStatus::PathComplete || path.corners.empty()) continue;
        const Vector3 end = path.corners.back();
        if (std::hypot(end.x - spot.x, end.z - spot.z) < 0.6f) return true;
    }
    return false;
}

TEST(ForestAndRuinScenes, LoadQuietlyWithTablesOfTheirTiersAndAWalkToEveryContainerAndTheExit) {
    for (const SceneCase& c : kScenes) {
        SCOPED_TRACE(c.scene);
        ShippedVisit visit(c.scene);
        ASSERT_TRUE(visit.Started());
        for (const std::string& line : visit.Complaints()) ADD_FAILURE() << "logged: " << line;

        std::set<std::string> lootTiers;
        for (game::InventoryLootGenerator* generator : platform::FindObjectsOfType<game::InventoryLootGenerator>(true)) {
            game::LootTable* table = generator->mainTable.Get();
            ASSERT_NE(table, nullptr) << generator->GetGameObject().Name() << " names no loot table that exists";
            const std::string tier = TierOf(table->Name());
            EXPECT_TRUE(c.tiers.count(tier)) << generator->GetGameObject().Name() << " rolls " << table->Name();
            lootTiers.insert(tier);
        }
        EXPECT_EQ(lootTiers, c.tiers) << "each tier of the scene's rows has its containers";

        game::EnemyTemplateRegistry* enemies = game::EnemyTemplateRegistry::Instance();
        ASSERT_NE(enemies, nullptr);
        std::size_t creatures = 0;
        for (game::MobSpawnEntry* entry : platform::FindObjectsOfType<game::MobSpawnEntry>(true)) {
            if (entry->SpawnData.FromLootRegistry) continue;
            ++creatures;
            EXPECT_NE(enemies->Load(entry->SpawnData.Name), nullptr) << "no creature " << entry->SpawnData.Name;
            EXPECT_TRUE(c.tiers.count(TierOf(entry->SpawnData.Name))) << entry->SpawnData.Name;
        }
        EXPECT_GT(creatures, 0u);

        game::LocationSettings* settings = game::LocationSettings::Instance();
        ASSERT_NE(settings, nullptr);
        ASSERT_NE(settings->PlayerSpawnPoint.Get(), nullptr);
        const Vector3 arrival = settings->PlayerSpawnPoint->Position();
        std::size_t containers = 0;
        for (game::BoxTrigger* box : platform::FindObjectsOfType<game::BoxTrigger>(true)) {
            if (box->IsLoot) continue;  // a creature's remains go where it falls
            ++containers;
            EXPECT_TRUE(Walkable(arrival, box->GetTransform().Position(), 1.3f))
                << "no walk from the arrival point to " << box->uniqueName;
        }
        EXPECT_GT(containers, 0u);
        const auto exits = platform::FindObjectsOfType<game::LocationExit>(true);
        ASSERT_EQ(exits.size(), 1u);
        EXPECT_EQ(exits[0]->TargetScene, "Locations");
        EXPECT_TRUE(Walkable(arrival, exits[0]->GetTransform().Position(), 0.5f)) << "no walk to the exit";
    }
}

TEST(ForestAndRuinScenes, ARevisitFindsTheEmptiedContainerEmptyAndTheOthersAsRolled) {
    for (const SceneCase& c : kScenes) {
        SCOPED_TRACE(c.scene);
        ShippedVisit visit(c.scene);
        ASSERT_TRUE(visit.Started());
        game::BoxTrigger* emptied = Box(c.emptied);
        game::BoxTrigger* untouched = Box(c.untouched);
        ASSERT_TRUE(emptied && untouched);
        ASSERT_FALSE(HeldIds(*emptied).empty());
        const std::vector<std::uint32_t> rolled = HeldIds(*untouched);
        ASSERT_FALSE(rolled.empty());
        emptied->DestroyItems();
        visit.Engine().StepFrames(2);
        ASSERT_TRUE(HeldIds(*emptied).empty());

        ASSERT_TRUE(visit.Revisit());
        emptied = Box(c.emptied);
        untouched = Box(c.untouched);
        ASSERT_TRUE(emptied && untouched);
        EXPECT_TRUE(HeldIds(*emptied).empty()) << "the emptied container was filled again";
        EXPECT_EQ(HeldIds(*untouched), rolled) << "the untouched container rolled again";
        for (const std::string& line : visit.Complaints()) ADD_FAILURE() << "logged: " << line;
    }
}

}  // namespace
