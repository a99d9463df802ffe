// The neighbour's home and the bunker's lower floor, each run headless after
// the start scene: a fresh start logs no error and no warning beyond the empty
// save's, every container's loot table and every spawner entry's creature
// resolve and belong to the location's tiers, and the nav mesh leads from the
// arrival point to each container and to each way out. The upper floor gains
// the stairs down. A revisit finds a container as the last visit left it.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "game/actors/spawning/ILootObjectTemplates.h"
#include "game/actors/spawning/MobSpawnEntry.h"
#include "game/actors/spawning/MobTierController.h"
#include "game/core/EnemyTemplateRegistry.h"
#include "game/locations/exits/LocationExit.h"
#include "game/locations/root/LocationSettings.h"
#include "game/locations/save/LocationSaveManager.h"
#include "game/loot/BoxTrigger.h"
#include "game/loot/InventoryLootGenerator.h"
#include "game/loot/LootTable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/nav/NavMesh.h"
#include "platform/runtime/Log.h"
#include "tests/app/RunOptions.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "ui/general/UiControllersLocator.h"

namespace {

bool EndsWithAny(const std::string& name, const std::vector<std::string>& suffixes) {
    return std::any_of(suffixes.begin(), suffixes.end(), [&](const std::string& suffix) {
        return name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
    });
}

bool Loaded(const char* scene) {
    auto* saves = game::LocationSaveManager::Instance();
    return platform::SceneManager::GetActiveScene().name == scene && saves && saves->IsLoaded();
}

// A complete walk from the arrival point to a spot the nav mesh holds within
// reach of target (a container is an obstacle, an exit a volume above it).
bool Walkable(const platform::Vector3& from, const platform::Vector3& target) {
    platform::NavMeshHit start, end;
    if (!platform::NavMesh::SamplePosition(from, start, 1.0f, platform::NavMesh::AllAreas)) return false;
    if (!platform::NavMesh::SamplePosition({target.x, 0, target.z}, end, 1.5f, platform::NavMesh::AllAreas))
        return false;
    platform::NavMeshPath path;
    platform::NavMesh::CalculatePath(start.position, end.position, platform::NavMesh::AllAreas, path);
    return path.status == platform::NavMeshPathStatus::PathComplete;
}

// A fresh data folder has no saved bag, skill bar or equipment: those notices
// are the start's, not the scene's.
bool FreshSaveNotice(const platform::LogEntry& entry) {
    return entry.message.find("No serialized data found with key") != std::string::npos;
}

struct Case {
    const char* scene;
    std::vector<std::string> tiers;  // loot and creature suffixes; empty: not this scene's concern
    std::set<std::string> exits;     // target scenes of the exit volumes
};

struct Seen {
    std::vector<std::string> tables;        // per container, "" when it has none
    std::vector<std::string> creatures;     // spawner entries' templates
    std::vector<std::string> missing;       // entries whose template does not resolve
    std::vector<std::string> unreachable;   // what the arrival point cannot walk to
    std::set<std::string> exits;
};

Seen Look() {
    Seen seen;
    auto* settings = platform::FindObjectOfType<game::LocationSettings>(true);
    platform::Transform* arrival = settings ? settings->PlayerSpawnPoint.Get() : nullptr;
    if (!arrival) {
        seen.unreachable.push_back("(no arrival point)");
        return seen;
    }
    const platform::Vector3 from = arrival->Position();
    game::MobTierController* tiers = game::general::UiControllersLocator::TierController();
    const std::int32_t tier = tiers ? tiers->CurrentTier() : 1;
    for (game::BoxTrigger* box : platform::FindObjectsOfType<game::BoxTrigger>(true)) {
        if (!box->GetGameObject().CompareTag("Resource")) continue;
        auto* generator = box->GetGameObject().GetComponent<game::InventoryLootGenerator>();
        game::LootTable* table = generator ? generator->mainTable.Get() : nullptr;
        seen.tables.push_back(table ? table->Name() : std::string());
        if (!Walkable(from, box->GetGameObject().GetTransform().Position()))
            seen.unreachable.push_back(box->uniqueName);
    }
    for (game::MobSpawnEntry* entry : platform::FindObjectsOfType<game::MobSpawnEntry>(true)) {
        const game::MobSpawnData& data = entry->SpawnData;
        platform::Object* found = nullptr;
        if (data.FromLootRegistry) {
            if (auto* loot = game::ILootObjectTemplates::Current()) found = loot->FindTemplate(data.Name);
        } else {
            // A tiered entry spawns its template at the player's tier.
            const std::string name = data.IsTiered ? data.Name + "_T" + std::to_string(tier) : data.Name;
            seen.creatures.push_back(name);
            if (auto* enemies = game::EnemyTemplateRegistry::Instance()) found = enemies->Load(name);
        }
        if (!found) seen.missing.push_back(data.Name);
        if (!Walkable(from, entry->SpawnPoint.Position)) seen.unreachable.push_back("spawn of " + data.Name);
    }
    for (game::LocationExit* exit : platform::FindObjectsOfType<game::LocationExit>(true)) {
        seen.exits.insert(exit->TargetScene);
        if (!Walkable(from, exit->GetGameObject().GetTransform().Position()))
            seen.unreachable.push_back("exit to " + exit->TargetScene);
    }
    return seen;
}

TEST(NeighbourAndLowerFloor, EachLoadsCleanWithItsTiersAndWalkableWays) {
    const Case cases[] = {
        {"NeighbourBase", {"_T2", "_T3"}, {"Locations"}},
        {"bunker_01_floor2", {"_T4"}, {"bunker_01_floor1"}},
        {"bunker_01_floor1", {}, {"bunker_01", "bunker_01_floor2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        platform::MemoryLogSink log;
        platform::ScopedLogSink capture(log, true);
        platform::testing::TemporaryFolder data;
        hollowfield::AppOptions options = apptest::SceneOptions(c.scene);
        options.frames = 60;
        std::optional<Seen> seen;
        ASSERT_EQ(hollowfield::RunGame(options, data.Path(), [&] {
                      if (!seen && Loaded(c.scene)) seen = Look();
                  }),
                  0);
        ASSERT_TRUE(seen.has_value());
        EXPECT_EQ(seen->exits, c.exits);
        EXPECT_TRUE(seen->missing.empty()) << "first unresolved: " << seen->missing.front();
        EXPECT_TRUE(seen->unreachable.empty()) << "first out of reach: " << seen->unreachable.front();
        EXPECT_FALSE(seen->tables.empty());
        if (!c.tiers.empty()) {
            EXPECT_FALSE(seen->creatures.empty());
            for (const std::string& table : seen->tables)
                EXPECT_TRUE(EndsWithAny(table, c.tiers)) << "container table '" << table << "'";
            for (const std::string& creature : seen->creatures)
                EXPECT_TRUE(EndsWithAny(creature, c.tiers)) << "spawner creature '" << creature << "'";
        }
        for (const auto& entry : log.Entries())
            if (entry.level != platform::LogLevel::Info && !FreshSaveNotice(entry))
                ADD_FAILURE() << platform::ToString(entry.level) << " logged: " << entry.message;
    }
}

// Empties one container on the first visit and quits; the second visit over
// the same data folder restores the location instead of rolling it again.
TEST(NeighbourAndLowerFloor, ARevisitFindsTheEmptiedContainerEmpty) {
    const struct {
        const char* scene;
        const char* box;
    } cases[] = {{"NeighbourBase", "Neighbour_Chest_1"}, {"bunker_01_floor2", "Floor2_Crate_1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        platform::testing::TemporaryFolder data;
        hollowfield::AppOptions options = apptest::SceneOptions(c.scene);
        options.frames = 40;
        auto find = [&]() -> game::BoxTrigger* {
            for (game::BoxTrigger* box : platform::FindObjectsOfType<game::BoxTrigger>(true))
                if (box->uniqueName == c.box) return box;
            return nullptr;
        };
        std::size_t emptied = 0;
        {
            int frame = 0;
            ASSERT_EQ(hollowfield::RunGame(options, data.Path(), [&] {
                          if (!Loaded(c.scene) || ++frame != 10) return;
                          if (game::BoxTrigger* box = find())
                              for (std::size_t cell = 0; cell < box->Items().size(); ++cell)
                                  if (box->Items()[cell]) {
                                      box->RemoveItem(cell);
                                      ++emptied;
                                  }
                      }),
                      0);
        }
        ASSERT_GT(emptied, 0u) << c.box << " rolled nothing to take";

        platform::MemoryLogSink log;
        platform::ScopedLogSink capture(log, true);
        std::optional<std::size_t> left;
        options.frames = 10;
        ASSERT_EQ(hollowfield::RunGame(options, data.Path(), [&] {
                      if (left || !Loaded(c.scene)) return;
                      game::BoxTrigger* box = find();
                      if (!box) return;
                      left = static_cast<std::size_t>(
                          std::count_if(box->Items().begin(), box->Items().end(), [](const auto& cell) { return bool(cell); }));
                  }),
                  0);
        ASSERT_TRUE(left.has_value());
        EXPECT_EQ(*left, 0u) << "the emptied container came back filled";
        EXPECT_FALSE(log.Contains(std::string("[Loot] ") + c.box + " rolled")) << "a revisit rolls nothing";
        EXPECT_TRUE(log.Contains("the location is restored, nothing spawned"));
        for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
    }
}

}  // namespace
