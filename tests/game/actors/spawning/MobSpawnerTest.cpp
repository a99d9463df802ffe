// Spawners on a fresh and on a restored location: tiered, plain and
// loot-registry entries, a missing template, and an object restored with its
// saved tier getting the same tables and stats as when it was spawned.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/actors/spawning/EnemyBalanceController.h"
#include "game/loot/generation/LootGeneratorRegistry.h"
#include "game/loot/generation/LootTableRegistry.h"
#include "game/actors/spawning/MobBalanceApplier.h"
#include "game/actors/spawning/MobBalanceTable.h"
#include "game/actors/spawning/MobSpawnEntry.h"
#include "game/actors/spawning/MobSpawner.h"
#include "game/actors/spawning/MobTierBalance.h"
#include "game/actors/spawning/MobTierController.h"
#include "game/loot/generation/TieredLootGenerator.h"
#include "game/actors/spawning/SpawningTypes.h"
#include "game/actors/spawning/TieredMob.h"
#include "game/core/EnemyTemplateRegistry.h"
#include "game/locations/save/LocationSaveManager.h"
#include "game/loot/InventoryLootGenerator.h"
#include "game/LootTypes.h"
#include "game/player/BaseCharacterController.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/ObjectApi.h"
#include "tests/game/actors/spawning/TierWorld.h"

namespace loottest {

// The least creature: a character whose configuration block the tier rewrites.
class SpawnedCreature : public game::BaseCharacterController {
    HF_TYPE_BODY(SpawnedCreature)
public:
    // The creature never counts as dead and Die does nothing, so the tests see only what the
    // balance row does to its numbers.
    bool IsDead() const override { return false; }
    void Die() override {}
};
HF_TYPE(SpawnedCreature, "Tests.Game.SpawnedCreature", HF_BASES(game::BaseCharacterController))
HF_RECORD_DERIVED(SpawnedCreature, game::BaseCharacterController)

namespace {

// The kind's id is also its tier 1 row id. Each further tier adds 100, so kind 7 at tier 3 reads
// row 207, and at tier 4 it would read row 307.
constexpr std::int32_t kBrute = 7;

class MobSpawnerTest : public TierWorld {
protected:
    // The level goes to the base class, which builds the controllers, registries and Crate tables
    // before this body runs. The body then adds what a spawner looks up by name: enemy templates
    // in one registry and loot templates in the other.
    MobSpawnerTest() : TierWorld(40) {  // tier 3
        platform::ComponentRegistry::Register<SpawnedCreature>();
        game::RegisterSpawningComponents();
        game::RegisterLootComponents();  // copies of loot objects keep their authored fields
        // The second and third numbers of a row end up as MaxHealth and Armor: row 207 gives 30
        // and 10. There is no row 307, and one test relies on that gap.
        mobTable.InjectBalance({{kBrute, 10, 0, 1, 1, 1.0f}, {107, 20, 5, 2, 2, 1.1f}, {207, 30, 10, 3, 3, 1.2f}});
        saves = &controllers.AddComponent<game::LocationSaveManager>();

        enemies = &registries.AddComponent<game::EnemyTemplateRegistry>();
        loot = &registries.AddComponent<game::LootGeneratorRegistry>();
        // A tiered entry asks for the name with its tier, as in Brute_T3, and an untiered one for
        // the bare name, so both forms are registered. There is no Brute_T4: a tiered Brute can
        // spawn here only while the level gives tier 1 to 3.
        for (const char* name : {"Brute", "Brute_T1", "Brute_T2", "Brute_T3"}) enemies->assets.emplace_back(&Creature(name));
        loot->assets.emplace_back(&CrateTemplate());
        ExpectError("Can't calculate position");  // no navigation mesh here: authored points are kept
        // One frame passes before a test builds its spawner, so the controllers and registries are
        // already running when the spawner first looks for them.
        Step();
    }

    // Templates are active themselves, as prefabs are, but sit under an
    // inactive holder so that they never wake.
    platform::GameObject& Template(const std::string& name) {
        // The holder is made on first use and shared by all later templates. The pointer's null
        // initializer has run by the time the constructor body calls this.
        if (!templates) {
            templates = &platform::GameObject::Create("Templates");
            templates->SetActive(false);
        }
        auto& go = platform::GameObject::Create(name);
        // The object goes under the inactive holder while it is still bare. Callers add components
        // afterwards, so these never see an active hierarchy; parenting last would let them wake.
        go.GetTransform().SetParent(&templates->GetTransform());
        return go;
    }
    // The authored 99 health and 1 armour match no balance row, so a check can tell a creature
    // whose row was applied from one left as its template.
    platform::GameObject& Creature(const std::string& name) {
        auto& go = Template(name);
        auto& creature = go.AddComponent<SpawnedCreature>();
        creature.MaxHealth = 99;
        creature.Armor = 1;
        // All four Brute templates carry the same plain kind. The suffix in the name only selects
        // the template; the row comes from the kind together with the tier.
        go.AddComponent<game::MobBalanceApplier>().MobId = kBrute;
        return go;
    }
    // The template holds two sources for its table: the authored reference and the name the tier
    // builds on. An untiered copy keeps the first, and a tiered copy has it replaced.
    platform::GameObject& CrateTemplate() {
        auto& go = Template("Crate");
        go.AddComponent<game::BoxTrigger>().player = &player;
        // The entry at index 0 is Crate_T1. A tiered copy that ends up with Crate_T3 therefore
        // proves that the tier replaced the authored table.
        go.AddComponent<game::InventoryLootGenerator>().mainTable = tables[0].get();  // authored: tier 1
        // The name carries no tier suffix, since the tier step appends it: "Crate" at tier 3
        // becomes "Crate_T3".
        go.AddComponent<game::TieredLootGenerator>().MainTableName = "Crate";
        return go;
    }
    // Builds a spawner whose entries are child objects, in the order given. That order matters,
    // because the tests match the spawned objects to the entries by index.
    game::MobSpawner& Spawner(const std::vector<game::MobSpawnData>& entries) {
        auto& go = platform::GameObject::Create("Spawner");
        // The object stays inactive while entries are added, so the spawner cannot wake with a
        // partly filled list.
        go.SetActive(false);
        auto& spawner = go.AddComponent<game::MobSpawner>();
        float x = 0;
        for (const auto& data : entries) {
            auto& entry = platform::GameObject::Create("Entry").AddComponent<game::MobSpawnEntry>();
            entry.GetGameObject().GetTransform().SetParent(&go.GetTransform());
            entry.SpawnData = data;
            // Points lie 2 apart along x, starting at 2: the first entry stands at x 2, the second
            // at 4. Each spawned object can then be traced to its entry by position.
            entry.SpawnPoint.Position = {x += 2, 0, 5};
            spawner.Entries.emplace_back(&entry);
        }
        // Activation comes last and lets the spawner start; the test then steps the engine before
        // it looks for the results.
        go.SetActive(true);
        return spawner;
    }
    // Lists the children of the spawner's root in child order. The entry objects can sit under the
    // same root, so a child with a MobSpawnEntry is left out and what remains is what was spawned.
    std::vector<platform::GameObject*> Spawned(const game::MobSpawner& spawner) const {
        std::vector<platform::GameObject*> out;
        for (int i = 0; i < spawner.Root().ChildCount(); ++i) {
            platform::GameObject& child = spawner.Root().GetChild(i)->GetGameObject();
            if (!child.GetComponent<game::MobSpawnEntry>()) out.push_back(&child);
        }
        return out;
    }

    platform::GameObject* templates = nullptr;
    game::LocationSaveManager* saves = nullptr;
    game::EnemyTemplateRegistry* enemies = nullptr;
    game::LootGeneratorRegistry* loot = nullptr;
};

TEST_F(MobSpawnerTest, AFreshLocationSpawnsEachEntryAsItsKindAsks) {
    // One row for each object that should appear, in entry order. Fields that do not apply to a
    // kind hold 0 or an empty string and are not compared for it.
    struct Expected {
        const char* name;
        std::int32_t tier;       // -1: no TieredMob
        std::int32_t maxHealth;  // creatures: 99 as authored, 30 from row 207
        const char* mainTable;   // loot objects
        const char* boxName;
    };
    ExpectError("Null Prefab: Ghost");
    ExpectError("No enemy template for \"Ghost_T3\"");
    ExpectError("Ghost");  // the registry's own miss report
    // After the entry id and name, the first flag asks for the player's tier and the second takes
    // the template from the loot registry. Entry 3 is tiered, so it looks for Ghost_T3 and finds
    // nothing, which leaves four objects from five entries.
    const game::MobSpawner& spawner = Spawner({{1, "Brute", true, false},
                                               {2, "Brute", false, false},
                                               {3, "Ghost", true, false},
                                               {12, "Crate", true, true},
                                               {13, "Crate", false, true}});
    Step();
    const std::vector<Expected> expected = {{"Brute_T3", 3, 30, "", ""},
                                            {"Brute", -1, 99, "", ""},
                                            {"Crate", 3, 0, "Crate_T3", "12"},
                                            {"Crate", -1, 0, "Crate_T1", "13"}};
    const auto spawned = Spawned(spawner);
    // The size check must stop the test, because the loop below indexes both lists with the same
    // counter.
    ASSERT_EQ(spawned.size(), expected.size()) << "the missing template is skipped, the others still spawn";
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Expected& e = expected[i];
        platform::GameObject& go = *spawned[i];
        SCOPED_TRACE(go.Name());
        EXPECT_EQ(go.Name(), e.name) << "the template's name, no copy suffix";
        EXPECT_TRUE(go.ActiveInHierarchy());
        const auto* mob = go.GetComponent<game::TieredMob>();
        EXPECT_EQ(mob ? mob->Tier : -1, e.tier);
        if (auto* creature = go.GetComponent<SpawnedCreature>()) {
            EXPECT_EQ(creature->MaxHealth, e.maxHealth);
            // Armour follows the row as health does: 10 from row 207 at tier 3, and the authored 1
            // without a tier.
            EXPECT_EQ(creature->Armor, e.tier == 3 ? 10 : 1);
        } else {
            auto* generator = go.GetComponent<game::InventoryLootGenerator>();
            ASSERT_NE(generator->mainTable.Get(), nullptr);
            EXPECT_EQ(generator->mainTable->Name(), e.mainTable);
            // The box takes its name from the entry id, 12 or 13, which also lets the log lines of
            // the two crates be told apart below.
            EXPECT_EQ(go.GetComponent<game::BoxTrigger>()->UniqueName(), e.boxName);
            // Rolled once, from the tier's table: the tier came before the generator woke.
            const std::string line = std::string("[Loot] ") + e.boxName + " rolled";
            std::vector<std::string> rolls;
            // The search matches only at position 0, so it counts messages that begin with this
            // box's name. A generator that rolled first from the authored table and again after
            // the tier would leave two such lines.
            for (const auto& entry : log.Entries())
                if (entry.message.rfind(line, 0) == 0) rolls.push_back(entry.message);
            ASSERT_EQ(rolls.size(), 1u);
            EXPECT_TRUE(rolls[0].ends_with(std::string(" from ") + e.mainTable)) << rolls[0];
        }
    }
    EXPECT_FLOAT_EQ(spawned[0]->GetTransform().Position().x, 2.0f) << "off the mesh: the authored point";
    EXPECT_TRUE(log.Contains("[Spawn] Brute_T3 (entry 1) at tier 3"));
    EXPECT_TRUE(log.Contains("[Spawn] Brute (entry 2) untiered"));
}

TEST_F(MobSpawnerTest, ARestoredLocationSpawnsAndRollsNothing) {
    // The flag is set before the spawner is built, so the location already counts as restored when
    // the spawner decides whether to spawn.
    saves->ForcedSavable = true;
    const game::MobSpawner& spawner = Spawner({{1, "Brute", true, false}, {12, "Crate", true, true}});
    // Three frames instead of one, so that a spawn or roll that came a little late would still be
    // caught.
    Step(3);
    EXPECT_TRUE(Spawned(spawner).empty());
    EXPECT_FALSE(log.Contains("rolled"));
    EXPECT_TRUE(log.Contains("the location is restored, nothing spawned"));
}

TEST_F(MobSpawnerTest, AnObjectRestoredWithItsSavedTierGetsTheSameTablesAndStats) {
    const game::MobSpawner& spawner = Spawner({{1, "Brute", true, false}, {12, "Crate", true, true}});
    Step();
    const auto spawned = Spawned(spawner);
    ASSERT_EQ(spawned.size(), 2u);
    // The tier is read from the spawned object, as a save would do. At level 40 it is 3.
    const std::int32_t savedTier = spawned[0]->GetComponent<game::TieredMob>()->Tier;
    level = 1;  // the player has moved on: a restored object keeps its saved tier

    // The save recreates each object from its template, inactive, then gives back the tier.
    auto& holder = platform::GameObject::Create("Restored");
    holder.SetActive(false);
    // Copies under the inactive holder, so the tier is applied while the copy sleeps. The copy is
    // never activated here: tables and stats must come from Restore alone, not from waking.
    auto restore = [&](platform::Object& original) {
        auto& copy = platform::Instantiate(static_cast<platform::GameObject&>(original), &holder.GetTransform());
        game::TieredMob::Restore(copy, savedTier);
        return &copy;
    };
    // The creature starts from the authored Brute_T3 template, which still has 99 health. Matching
    // the spawned one at 30 therefore needs the balance row to be applied again.
    platform::GameObject* creature = restore(*enemies->FindTemplate("Brute_T3"));
    platform::GameObject* crate = restore(*loot->FindTemplate("Crate"));
    EXPECT_EQ(creature->GetComponent<SpawnedCreature>()->MaxHealth,
              spawned[0]->GetComponent<SpawnedCreature>()->MaxHealth);
    EXPECT_EQ(creature->GetComponent<game::MobBalanceApplier>()->Balance()->Id, 207);
    // The pointers are compared, not the names: both crates must refer to the same Crate_T3
    // object. Had the restore used the present level 1, this would be Crate_T1.
    EXPECT_EQ(crate->GetComponent<game::InventoryLootGenerator>()->mainTable.Get(),
              spawned[1]->GetComponent<game::InventoryLootGenerator>()->mainTable.Get());
    EXPECT_EQ(game::TieredMob::Restore(*creature, -1), nullptr) << "no saved tier: nothing added";
}

TEST_F(MobSpawnerTest, WithoutABalanceRowTheCreatureKeepsItsTemplateValues) {
    level = 60;  // tier 4: no row 307
    // The entry is untiered because no Brute_T4 template exists, and a tiered one would spawn
    // nothing. The tier is added by hand afterwards.
    const game::MobSpawner& spawner = Spawner({{1, "Brute", false, false}});
    Step();
    platform::GameObject& go = *Spawned(spawner).at(0);
    auto& mob = go.AddComponent<game::TieredMob>();
    // The tier must be set before ApplyTier, which uses it to pick the row: kind 7 at tier 4 asks
    // for 307.
    mob.Tier = tiers->CurrentTier();
    mob.ApplyTier();
    // The balance stays an empty optional when no row is found, so a reader must test it before
    // using it. The authored health of 99 is left in place.
    EXPECT_FALSE(go.GetComponent<game::MobBalanceApplier>()->Balance().has_value());
    EXPECT_EQ(go.GetComponent<SpawnedCreature>()->MaxHealth, 99);
}

} // namespace
} // namespace loottest
