// The raiders' tent camp (tier 3) and the abandoned laboratory (tier 4), each
// run headless from the command line after the start scene: a fresh visit
// logs no error and no warning but the fresh profile's empty bag, every
// container rolls from a loot table of the tier the location table gives the
// rows that lead there, every spawner
// entry finds its creature at each tier the player's level can give it, and
// the arrival point reaches every container and the road out on foot.
// A scripted trip takes the first crate into the bag on the way home, and the
// next visit finds that crate as it was left, the others as they were rolled.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "game/actors/spawning/ILootObjectTemplates.h"
#include "game/actors/spawning/MobSpawnEntry.h"
#include "game/actors/spawning/MobSpawner.h"
#include "game/core/EnemyTemplateRegistry.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/locations/exits/LocationExit.h"
#include "game/locations/root/LocationSettings.h"
#include "game/locations/save/LocationSaveManager.h"
#include "game/loot/BoxTrigger.h"
#include "game/loot/InventoryLootGenerator.h"
#include "game/loot/LootTable.h"
#include "game/map/locations/LocationRows.h"
#include "platform/codec/Json.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/nav/NavMesh.h"
#include "platform/runtime/Log.h"
#include "tests/app/RunOptions.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "tests/SourcePaths.h"

namespace {

// Runs the game in each of two scenes and compares what it finds there with the balance data and
// with earlier runs. For the first test, TiersLeadingTo turns the location table into a table
// suffix, and the frame callback waits until LocationSaveManager has loaded before Inspect walks
// the scene once. Inspect gathers problems as text, and the test turns them into failures after
// the run. The second test runs each scene twice on one data folder and compares the crates
// through Contents, which reduces a box to amounts per item id.
constexpr int kHighestCreatureTier = 5;

// Pairs a scene with the ending its loot table names must have, for example "_T3" for a scene
// whose rows say tier 3.
struct Case {
    const char* scene;
    std::string tierSuffix; // every container's table ends with it
};

// The tiers of the location table's rows that lead to the scene.
std::set<std::int32_t> TiersLeadingTo(const std::string& scene) {
    std::ifstream in(std::string(HF_CONTENT_DIR) + "/balance/Scripts.Map.MVC.Model.Location.LocationsConfig.json",
                     std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::vector<game::LocationsConfig> rows;
    platform::Json::ReadInto(text.str(), rows);
    // A set, so several rows with the same tier count once. Two entries mean the rows disagree,
    // and an empty set means no row leads to the scene; the test rejects both.
    std::set<std::int32_t> tiers;
    for (const auto& row : rows)
        if (row.LocationScene == scene) tiers.insert(row.LocationTier);
    return tiers;
}

// What the loaded scene showed, gathered once on its first settled frame.
struct Findings {
    // Also the flag that keeps the inspection to a single frame.
    bool loaded = false;
    std::size_t containers = 0;
    // Collected instead of failing at once, so one run of the game reports everything that is
    // wrong with the scene.
    std::vector<std::string> problems;
};

// Says whether there is a complete way on foot between two points. Both ends are first moved to
// the nearest point of the nav mesh within 2 units, since a crate's or exit's own position need
// not lie on the mesh.
bool Walkable(platform::Vector3 from, platform::Vector3 to) {
    platform::NavMeshHit start, end;
    if (!platform::NavMesh::SamplePosition(from, start, 2.0f, platform::NavMesh::AllAreas)) return false;
    if (!platform::NavMesh::SamplePosition(to, end, 2.0f, platform::NavMesh::AllAreas)) return false;
    platform::NavMeshPath path;
    // The status is checked as well as the return value, so a path that stops short of its end
    // doesn't count.
    return platform::NavMesh::CalculatePath(start.position, end.position, platform::NavMesh::AllAreas, path) &&
           path.status == platform::NavMeshPathStatus::PathComplete;
}

bool EndsWith(const std::string& text, const std::string& end) {
    // The size test comes first because the unsigned subtraction would wrap for a text shorter
    // than the ending. "Crate_T3" with "_T3" compares from position 8 - 3 = 5 and matches.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Checks the arrival point, containers, spawner entries and exits in turn, adding a line to the
// problems for each fault. Only a missing arrival point ends it early, because the walks below
// start there.
void Inspect(const Case& c, Findings& out) {
    game::LocationSettings* settings = game::LocationSettings::Instance();
    platform::Transform* arrival = settings ? settings->PlayerSpawnPoint.Get() : nullptr;
    if (!arrival) {
        out.problems.push_back("no arrival point");
        return;
    }
    const platform::Vector3 start = arrival->Position();

    for (game::InventoryLootGenerator* generator : platform::FindObjectsOfType<game::InventoryLootGenerator>(true)) {
        // Creatures and the spawner's loot piles carry their own, by the player's tier.
        if (generator->GetTransform().Parent()) continue;
        const game::BoxTrigger* box = generator->GetGameObject().GetComponent<game::BoxTrigger>();
        // A generator without a BoxTrigger is still checked, under its object name, but not
        // counted as a container.
        const std::string where = box ? box->uniqueName : generator->GetGameObject().Name();
        game::LootTable* table = generator->mainTable.Get();
        if (!table) {
            out.problems.push_back(where + ": no loot table");
            continue;
        }
        // A table of the wrong tier is reported and the loop goes on, so the same container is
        // still counted and tested for reachability.
        if (!EndsWith(table->Name(), c.tierSuffix)) out.problems.push_back(where + ": table " + table->Name());
        if (box) ++out.containers;
        if (!Walkable(start, generator->GetTransform().Position()))
            out.problems.push_back(where + ": not reachable from the arrival point");
    }

    game::EnemyTemplateRegistry* enemies = game::EnemyTemplateRegistry::Instance();
    game::ILootObjectTemplates* lootObjects = game::ILootObjectTemplates::Current();
    std::size_t entries = 0;
    for (game::MobSpawner* spawner : platform::FindObjectsOfType<game::MobSpawner>(true))
        for (const auto& ref : spawner->Entries) {
            const game::MobSpawnEntry* entry = ref.Get();
            if (!entry) {
                out.problems.push_back("a spawner entry that is gone");
                continue;
            }
            // Counts only entries that are still there. A spawner list made up of dead references
            // therefore also ends in "no spawner entry".
            ++entries;
            const game::MobSpawnData& data = entry->SpawnData;
            // Such an entry names a loot object and not a creature, so it is looked up in the
            // other registry and skips the tier loop.
            if (data.FromLootRegistry) {
                if (!lootObjects || !lootObjects->FindTemplate(data.Name)) out.problems.push_back("no loot object " + data.Name);
                continue;
            }
            // A tiered entry is looked up five times, as Name_T1 to Name_T5; an untiered one once,
            // under its bare name.
            for (int tier = 1; tier <= (data.IsTiered ? kHighestCreatureTier : 1); ++tier) {
                const std::string name = data.IsTiered ? data.Name + "_T" + std::to_string(tier) : data.Name;
                if (!enemies || !enemies->Load(name)) out.problems.push_back("no creature " + name);
            }
        }
    if (entries == 0) out.problems.push_back("no spawner entry");

    std::size_t exits = 0;
    for (game::LocationExit* exit : platform::FindObjectsOfType<game::LocationExit>(true)) {
        // Exits to other scenes are left out of both the count and the walk.
        if (exit->TargetScene != "Locations") continue;
        ++exits;
        if (!Walkable(start, exit->GetTransform().Position())) out.problems.push_back("the road out is not reachable");
    }
    // Exactly one road to the map is expected, so none and two are both reported.
    if (exits != 1) out.problems.push_back(std::to_string(exits) + " roads out to the map");
}

TEST(CampAndLaboratoryScenes, FreshVisitLoadsCleanWithTierTablesAndWalkableWays) {
    for (const char* scene : {"TentTown", "AbandonedLaboratory"}) {
        SCOPED_TRACE(scene);
        const std::set<std::int32_t> tiers = TiersLeadingTo(scene);
        // Must be an ASSERT, since the next line dereferences the first element of the set.
        ASSERT_EQ(tiers.size(), 1u) << "the rows that lead there agree on one tier";
        const Case c{scene, "_T" + std::to_string(*tiers.begin())};
        // The sink, the data folder and the findings are made anew for each scene, so neither the
        // log nor the saves of the first can reach the second.
        platform::MemoryLogSink log;
        platform::ScopedLogSink capture(log, true);
        platform::testing::TemporaryFolder data;
        hollowfield::AppOptions options = apptest::SceneOptions(c.scene);
        options.frames = 60;
        Findings found;
        ASSERT_EQ(hollowfield::RunGame(options, data.Path(), [&] {
                      auto* saves = game::LocationSaveManager::Instance();
                      // Returns without doing anything until the scene is active and its saves are
                      // loaded. Inspecting earlier could see the containers before their contents
                      // and state are settled.
                      if (found.loaded || platform::SceneManager::GetActiveScene().name != c.scene || !saves ||
                          !saves->IsLoaded())
                          return;
                      found.loaded = true;
                      Inspect(c, found);
                  }),
                  0);
        // Without this a run in which the scene never became ready would have an empty problem
        // list and look like a success.
        ASSERT_TRUE(found.loaded);
        EXPECT_GE(found.containers, 5u);
        for (const std::string& problem : found.problems) ADD_FAILURE() << problem;
        for (const platform::LogEntry& entry : log.Entries()) {
            // Relies on the levels being ordered by severity: everything below Warning is skipped.
            // The rfind from position 0 compared with 0 is a prefix test, so only warnings that
            // begin with that text are let through.
            if (entry.level < platform::LogLevel::Warning) continue;
            // A first launch has no saved bag, belt or gear yet: every scene warns of that.
            if (entry.level == platform::LogLevel::Warning &&
                entry.message.rfind("No serialized data found with key", 0) == 0)
                continue;
            ADD_FAILURE() << "logged: " << entry.message;
        }
    }
}

// Names the two crates by their uniqueName, the key FindBox searches with.
struct TripCase {
    const char* scene;
    const char* crate;      // the one the trip empties
    const char* untouched;  // one the trip leaves as rolled
};

using Counts = std::map<std::uint32_t, std::uint32_t>;

// Adds up the stacks of each item id and skips empty cells, so two cells with 20 and 5 of one item
// give 25. The order of the cells has no effect on a comparison, and an emptied box gives an empty
// map.
Counts Contents(const game::BoxTrigger& box) {
    Counts counts;
    for (const auto& cell : box.Items())
        if (const game::InventoryItemBase* item = cell.Get()) counts[item->ID()] += item->CurrentStackSize();
    return counts;
}

// Gives null when no box has the name, as on frames when the scene isn't up; the callbacks take
// that as a sign to try again on the next frame.
game::BoxTrigger* FindBox(const std::string& uniqueName) {
    for (game::BoxTrigger* box : platform::FindObjectsOfType<game::BoxTrigger>(true))
        if (box->uniqueName == uniqueName) return box;
    return nullptr;
}

TEST(CampAndLaboratoryScenes, TheTripsLootReachesHomeAndARevisitFindsTheCrateSpent) {
    const TripCase cases[] = {{"TentTown", "TentTown_Crate_1", "TentTown_Crate_2"},
                              {"AbandonedLaboratory", "Laboratory_Crate_1", "Laboratory_Crate_2"}};
    for (const TripCase& c : cases) {
        SCOPED_TRACE(c.scene);
        // Declared outside both runs: the revisit must start from the save the trip leaves behind.
        platform::testing::TemporaryFolder data;
        hollowfield::AppOptions options = apptest::SceneOptions(c.scene);
        // The script drives the trip, for example TentTownTrip.play for the first case; the
        // callback only watches.
        options.play = std::filesystem::path(HF_TEST_DATA_DIR) / "locations" / (std::string(c.scene) + "Trip.play");

        Counts rolled, untouched, before, home;
        bool arrived = false;
        ASSERT_EQ(hollowfield::RunGame(options, data.Path(), [&] {
                      const std::string scene = platform::SceneManager::GetActiveScene().name;
                      game::InventoryManager* inventory = game::InventoryManager::Current();
                      // An empty map means not sampled yet. The first non-empty reading is kept,
                      // so the crate must be read before the script empties it, and a crate that
                      // rolled nothing fails at the ASSERT below.
                      if (scene == c.scene && rolled.empty()) {
                          auto* saves = game::LocationSaveManager::Instance();
                          game::BoxTrigger* crate = FindBox(c.crate);
                          game::BoxTrigger* other = FindBox(c.untouched);
                          if (!saves || !saves->IsLoaded() || !crate || !other || !inventory) return;
                          rolled = Contents(*crate);
                          untouched = Contents(*other);
                          // Only the ids found in the crate are followed, with the amounts the bag
                          // already held, so that starting items aren't taken for loot.
                          for (const auto& [id, amount] : rolled) before[id] = inventory->GetItemCount(id, false);
                      } else if (scene == "HomeLocation" && inventory && !rolled.empty()) {
                          arrived = true;
                          // Overwritten on each frame at home, so the values judged are those of
                          // the last frame there.
                          for (const auto& [id, amount] : rolled) home[id] = inventory->GetItemCount(id, false);
                      }
                  }),
                  0);
        ASSERT_FALSE(rolled.empty()) << "the crate rolled something";
        ASSERT_TRUE(arrived);
        // At least, not exactly: the same item may also have been picked up elsewhere on the trip.
        // With 2 before and 3 in the crate, home must show 5 or more.
        for (const auto& [id, amount] : rolled) EXPECT_GE(home[id], before[id] + amount) << "item " << id;

        // The next visit, straight from the command line on the same save.
        platform::MemoryLogSink log;
        // Capturing starts only now, so the first visit's roll can't trip the "no second roll"
        // check.
        platform::ScopedLogSink capture(log, true);
        // Without the script nobody touches the crates, and the frame limit ends the run.
        options.play.reset();
        options.frames = 60;
        bool revisited = false;
        Counts emptied, kept;
        ASSERT_EQ(hollowfield::RunGame(options, data.Path(), [&] {
                      auto* saves = game::LocationSaveManager::Instance();
                      if (revisited || platform::SceneManager::GetActiveScene().name != c.scene || !saves ||
                          !saves->IsLoaded())
                          return;
                      game::BoxTrigger* crate = FindBox(c.crate);
                      game::BoxTrigger* other = FindBox(c.untouched);
                      if (!crate || !other) return;
                      // Set only once both boxes are found, so frames that come too early don't
                      // use up the single reading.
                      revisited = true;
                      emptied = Contents(*crate);
                      kept = Contents(*other);
                  }),
                  0);
        ASSERT_TRUE(revisited);
        EXPECT_TRUE(emptied.empty()) << "what was taken stays taken";
        EXPECT_EQ(kept, untouched) << "what was left stays as rolled";
        EXPECT_FALSE(log.Contains(std::string("[Loot] ") + c.crate + " rolled")) << "no second roll";
        for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
    }
}

}  // namespace
