// Seeded rounds of blows from the player, the companion and the turrets, in
// any order and any strength, on the forest's deer, glass tanks, brute and
// crawler: no blow heals, each animal dies once and is counted once by the
// quest slots, its corpse keeps the loot it was given, each tank breaks once
// and frees its herb once, and each special creature dies once.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "game/actors/character/IQuestSlots.h"
#include "game/actors/passive/PassiveCreature.h"
#include "game/actors/special/EnemySpecialCharacterController.h"
#include "game/actors/special/PlainHitEnemyCharacter.h"
#include "game/locations/interactables/InteractableObject.h"
#include "game/locations/objects/PickupCarrierCharacter.h"
#include "game/loot/BoxTrigger.h"
#include "platform/assets/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Prefab.h"
#include "tests/game/locations/doors/DoorScene.h"
#include "tests/game/locations/spawn/ShippedCopy.h"

namespace {

using platform::Vector3;

// Stands in for the NPCs' quest slots: counts the kills it hears.
class CountingSlots final : public game::IQuestSlots {
public:
    // Kills by enemy id; emptied at the start of each seed so that totals do not carry over.
    std::map<std::string, int> kills;
    bool IsWanted(std::uint32_t) const override { return false; }
    // A first kill of an id starts from zero, as the map creates the missing entry.
    void OnEnemyKilled(const std::string& enemyId) override { ++kills[enemyId]; }
};

// Counts the cells of the corpse's box that hold an item; empty cells add nothing. The animal must
// have a loot object with a box on it.
std::size_t LootCount(const game::PassiveCreature& animal) {
    std::size_t count = 0;
    for (const auto& cell : animal.lootObject->GetComponent<game::BoxTrigger>()->Items()) count += cell.Get() != nullptr;
    return count;
}

// Who deals a blow; both fields are copied into the damage of the strike.
struct Hitter {
    const char* source;
    bool isPlayer;
};
// The strike picks with a remainder of 3, so that number must follow the length of this list.
constexpr Hitter kHitters[] = {{"Player", true}, {"Companion", false}, {"Turret", false}};

// Each seed places three deer, two tanks and two special creatures, strikes them in two bursts,
// and then compares the deaths heard through OnDeath with the state each target reports. The burst
// in between matters for the loot: it is counted after the first and must be the same after the
// second. Nobody is required to die, so the checks hold for survivors as well.
TEST(PassiveDeathProperty, EachAnimalTankAndSpecialCreatureDiesOncePaysOnceAndKeepsWhatItHeld) {
    doorstest::DoorScene forest{"Level02"};
    ASSERT_TRUE(forest.Started());
    auto* shippedDeer = doorstest::Shipped<game::PassiveCreature>("Deer");
    auto* tankTemplate = platform::Resources::Load<platform::Prefab>("GlassTank");
    auto* shippedBrute = doorstest::Shipped<game::EnemySpecialCharacterController>("Brute");
    auto* shippedCrawler = doorstest::Shipped<game::PlainHitEnemyCharacter>("Crawler");
    ASSERT_NE(shippedDeer, nullptr);
    ASSERT_NE(tankTemplate, nullptr);
    ASSERT_NE(shippedBrute, nullptr);
    ASSERT_NE(shippedCrawler, nullptr);
    // Kept so that the game's own slots can be put back at the end of the test.
    game::IQuestSlots* gameSlots = game::IQuestSlots::Current();
    CountingSlots slots;
    game::IQuestSlots::SetCurrent(&slots);

    for (unsigned seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // One generator drives the whole round, so a failing seed named in the trace replays the
        // same choices.
        std::mt19937 random(seed);
        slots.kills.clear();
        std::vector<game::PassiveCreature*> deer;
        std::vector<game::PickupCarrierCharacter*> tanks;
        // Rows apart from each other: deer at x -6, 0 and 6, tanks at -3 and 3 one row behind, the
        // special creatures behind those.
        for (int i = 0; i < 3; ++i)
            deer.push_back(&spawntest::CopyBeforeWake<game::PassiveCreature>(
                *shippedDeer, Vector3(-6.0f + 6.0f * static_cast<float>(i), 0, 12), "PropertyDeer",
                [](game::PassiveCreature& d) { d.StartPosition = Vector3(); }));
        for (int i = 0; i < 2; ++i) {
            platform::GameObject* made = platform::Instantiate(*tankTemplate, Vector3(-3.0f + 6.0f * static_cast<float>(i), 0, 15),
                                                               platform::Quaternion::Identity());
            ASSERT_NE(made, nullptr);
            tanks.push_back(made->GetComponent<game::PickupCarrierCharacter>());
        }
        // The two have different controller types; the list holds them by their common base so
        // that one loop can check both.
        std::vector<game::EnemyCharacter*> specials{
            &spawntest::CopyBeforeWake<game::EnemySpecialCharacterController>(*shippedBrute, Vector3(-6, 0, 18),
                                                                             "PropertyBrute", {}),
            &spawntest::CopyBeforeWake<game::PlainHitEnemyCharacter>(*shippedCrawler, Vector3(6, 0, 18),
                                                                    "PropertyCrawler", {})};
        forest.Engine().StepFrames(2);

        // Seven targets in a fixed order, picked by index: 0 to 2 are deer, 3 and 4 tanks, 5 and 6
        // special creatures. Changing the order changes what each seed does.
        std::vector<game::BaseCharacterController*> targets(deer.begin(), deer.end());
        targets.insert(targets.end(), tanks.begin(), tanks.end());
        targets.insert(targets.end(), specials.begin(), specials.end());
        // Declared before the connections, whose handlers write to it by reference, so that it
        // outlives them.
        std::map<game::BaseCharacterController*, int> deaths;
        std::vector<std::unique_ptr<platform::Connection>> connections;
        for (game::BaseCharacterController* target : targets)
            connections.push_back(std::make_unique<platform::Connection>(
                target->OnDeath.Connect([&deaths, target](game::BaseCharacterController&) { ++deaths[target]; })));
        // Shares the generator by reference, so the second burst goes on with the sequence and
        // does not repeat the first.
        const auto strike = [&](int blows) {
            for (int blow = 0; blow < blows; ++blow) {
                game::BaseCharacterController* target = targets[random() % targets.size()];
                const Hitter& hitter = kHitters[random() % 3];
                // About one turn in eight kills outright, whether or not the target is already
                // dead, and skips the blow and its frame.
                if (random() % 8 == 0) {
                    target->Die();  // a second death from a script or a cheat
                    continue;
                }
                game::DamageInfo hit;
                // From 0 to 24, so some blows carry no damage at all.
                hit.damage = static_cast<std::int32_t>(random() % 25);
                hit.type = game::DamageType::Hit;
                hit.source = hitter.source;
                hit.isPlayer = hitter.isPlayer;
                const auto before = target->Health;
                target->TakeDamage(hit);
                // Equal is allowed: a blow of 0, or one on a dead target, may leave the health as
                // it was.
                EXPECT_LE(target->Health, before) << "a blow never heals " << target->GetGameObject().Name();
                // Only about one blow in four is followed by a frame, so several may land on one
                // target within the same frame.
                if (random() % 4 == 0) forest.Engine().StepFrames(1);
            }
        };
        strike(40);
        forest.Engine().StepFrames(2);
        // The corpses made their loot as they fell; more blows and deaths make none again.
        std::map<game::PassiveCreature*, std::size_t> loot;
        // Only deer dead by now are entered; one that falls in the second burst has no earlier
        // count to compare and is passed over below.
        for (game::PassiveCreature* animal : deer)
            if (animal->HasDied()) loot[animal] = LootCount(*animal);
        strike(20);
        forest.Engine().StepFrames(2);

        int deadDeer = 0;
        for (game::PassiveCreature* animal : deer) {
            // Asking for an animal whose handler never ran creates a zero, which is what a
            // survivor must show.
            EXPECT_EQ(deaths[animal], animal->HasDied() ? 1 : 0);
            // Holds for deaths by Die as well, so that path too must leave no health behind.
            EXPECT_EQ(animal->HasDied(), animal->Health <= 0);
            if (loot.count(animal)) {
                EXPECT_EQ(LootCount(*animal), loot[animal]) << "a corpse's loot is made once";
            }
            EXPECT_EQ(animal->lootObject->ActiveSelf(), animal->HasDied()) << "only a corpse is searched";
            deadDeer += animal->HasDied();
        }
        // The kill is reported under the id "Deer", although the copies are named "PropertyDeer".
        EXPECT_EQ(slots.kills["Deer"], deadDeer) << "each animal counted once";
        for (game::PickupCarrierCharacter* tank : tanks) {
            EXPECT_EQ(deaths[tank], tank->brokenState ? 1 : 0);
            // Nothing here picks a herb, so a broken tank must still have its own.
            ASSERT_NE(tank->Pickup(), nullptr);
            EXPECT_EQ(tank->Pickup()->GetComponent<game::InteractableObject>()->CanInteract(), tank->brokenState)
                << "the herb is free exactly when the glass is broken";
        }
        for (game::EnemyCharacter* creature : specials) {
            EXPECT_EQ(deaths[creature], creature->HasDied() ? 1 : 0) << creature->GetGameObject().Name() << " dies once";
            EXPECT_EQ(creature->HasDied(), creature->Health <= 0);
        }
        // Unhooks the handlers before their targets are destroyed and before the counts they refer
        // to go out of scope.
        connections.clear();
        // Only the copies are in the list; the shipped creatures stay as models for the next seed.
        for (game::BaseCharacterController* target : targets) platform::Destroy(target->GetGameObject());
        forest.Engine().StepFrames(1);
    }
    // The counting slots are a local of this test, so the current slots must not go on pointing at
    // them.
    game::IQuestSlots::SetCurrent(gameSlots);
}

} // namespace
