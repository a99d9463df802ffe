// What a creature's fight changes in the game: the wounds the player's weapon
// leaves, the experience of a kill (paid once), and the radiation of its hits.

#include <gtest/gtest.h>

#include "game/actors/ai/MeleeEnemyAI.h"
#include "game/actors/character/EnemyCharacter.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerExperienceController.h"
#include "game/core/manager/GameManagerStatsController.h"
#include "tests/game/player/PlayerArmsWorld.h"

namespace {

using game::DamageType;
using platform::Vector3;
using playertest::kFlamer;
using playertest::kMachete;

class CreatureRewardsTest : public playertest::PlayerArmsWorld {
protected:
    static game::DamageInfo Blow(std::int32_t damage, DamageType type) {
        game::DamageInfo d;
        d.damage = damage;
        d.type = type;
        d.source = "Test";
        return d;
    }
    static game::GameManager& Manager() { return *game::GameManager::Instance(); }
};

TEST_F(CreatureRewardsTest, OnlyAWeaponsHitLeavesAWound) {
    struct Case {
        const char* name;
        std::uint32_t wield;  // taken in hand before the blow; 0: the hand stays as it is
        std::uint32_t slot;
        DamageType type;
        std::int32_t wound;
    };
    // In order: the hand starts empty.
    const Case cases[] = {
        {"bare hands", 0, 0, DamageType::Hit, 0},
        {"the flamer's hit", kFlamer, 1, DamageType::Hit, 0},
        {"a machete's hit", kMachete, 2, DamageType::Hit, 8},
        {"a shot", 0, 0, DamageType::Shoot, 0},
        {"the companion", 0, 0, DamageType::CompanionHit, 0},
    };
    game::PlayerMainCharacterController& player = MakeFighter();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.wield) Wield(player, c.wield, c.slot);
        game::EnemyCharacter& zombie = Enemy("Zombie", Vector3(1, 0, 0));
        Step();
        zombie.TakeDamage(Blow(8, c.type));
        EXPECT_EQ(zombie.TakenDamageFromHit, c.wound);
        EXPECT_EQ(zombie.Health, 92);
        platform::Destroy(zombie.GetGameObject());
        Step();
    }
}

TEST_F(CreatureRewardsTest, AKillPaysItsExperienceOnce) {
    MakeFighter();
    game::EnemyCharacter& zombie = Enemy("Zombie", Vector3(1, 0, 0), 10);
    zombie.Experience = 40;
    Step();
    const std::int32_t before = Manager().Experience().Experience();
    zombie.TakeDamage(Blow(10, DamageType::Hit));
    EXPECT_EQ(Manager().Experience().Experience(), before + 40);
    zombie.TakeDamage(Blow(10, DamageType::Hit));
    zombie.Die();
    EXPECT_EQ(Manager().Experience().Experience(), before + 40) << "a second blow on the dead pays nothing";
}

TEST_F(CreatureRewardsTest, ALandedHitRaisesTheRadiation) {
    game::PlayerMainCharacterController& player = MakeFighter();
    game::EnemyCharacter& zombie = Enemy("Armoured", Vector3(1, 0, 0));
    zombie.radiationPerHit = 2.5f;
    Step();
    const float before = Manager().Stats().Radiation();
    zombie.HitD(4);
    EXPECT_FLOAT_EQ(Manager().Stats().Radiation(), before + 2.5f);
    zombie.GetTransform().SetPosition(player.GetTransform().Position() + Vector3(3, 0, 0));
    zombie.HitD(4);
    EXPECT_FLOAT_EQ(Manager().Stats().Radiation(), before + 2.5f) << "out of reach: no hit, no radiation";
}

} // namespace
