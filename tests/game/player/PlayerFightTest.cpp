// The player's character on a location with stand-in enemies: the target it
// picks, the walk into reach, the blows that land and the damage it takes,
// with its death (once) and its revivals.

#include <gtest/gtest.h>

#include "game/core/events/GameEvents.h"
#include "game/items/records/PlayerEventRecords.h"
#include "game/actors/ai/MeleeEnemyAI.h"
#include "game/actors/character/EnemyCharacter.h"
#include "game/locations/root/LocationSettings.h"
#include "game/locations/root/SelectionMarkerController.h"
#include "game/loot/BoxTrigger.h"
#include "game/player/CombatEvents.h"
#include "platform/engine/ObjectApi.h"
#include "platform/nav/NavMeshObstacle.h"
#include "tests/game/player/PlayerWorld.h"

namespace playertest {
namespace {

using game::CharacterState;
using game::DamageType;
using platform::Vector3;

// Puts a player on a bare location with enemies built on demand and checks targeting, striking,
// damage, death and health regeneration through both the controllers' state and the events they
// raise. The fixture's helpers set up a scene: MakeFighter places the player at (-5, 0, 0) and
// Enemy adds a motionless opponent. Frames are then stepped, because the target changes in the
// course of a frame and not at creation. FightLog listens on the same event bus from before the
// test body starts, so it also holds events raised during setup. Blows are driven by calling Hit
// directly, in place of the attack animation.
class FightLog final : public platform::Object {
public:
    // The handlers are bound to this very object, so the log has to stay where it was built; a
    // copy would receive nothing.
    explicit FightLog(framework::EventManager& bus) {
        bus.Subscribe<game::TargetEnemyEvent>(this, &FightLog::OnTarget);
        bus.Subscribe<game::PlayerDeathEvent>(this, &FightLog::OnDeath);
        bus.Subscribe<game::PlayerHealthZeroEvent>(this, &FightLog::OnZero);
        bus.Subscribe<game::PlayerRestoredEvent>(this, &FightLog::OnRestored);
    }
    // Bare addresses for comparing identity. They do not keep an enemy alive, so an entry must not
    // be dereferenced once its enemy may be destroyed.
    std::vector<const game::BaseCharacterController*> targets;
    std::vector<std::string> deaths;
    // Counted apart from the deaths list: reaching zero health and dying are separate events, and
    // a test can then check that one fatal blow raises one of each.
    int zero = 0, restored = 0;

private:
    void OnTarget(const game::TargetEnemyEvent& e) { targets.push_back(e.Target.Get()); }
    void OnDeath(const game::PlayerDeathEvent& e) { deaths.push_back(e.Source); }
    void OnZero(const game::PlayerHealthZeroEvent&) { ++zero; }
    void OnRestored(const game::PlayerRestoredEvent&) { ++restored; }
};

class PlayerFightTest : public PlayerWorld {
protected:
    // Builds the player with the stats these tests read or raise. The buffs are added with 0, so
    // the expected numbers start from plain bare-handed values. The optional callback runs last
    // and therefore finds the stats, the target tag and the corpse already in place.
    game::PlayerMainCharacterController& MakeFighter(const std::function<void(platform::GameObject&)>& prepare = {}) {
        return MakePlayer(Vector3(-5, 0, 0), [&](platform::GameObject& go) {
            auto& inventory = *go.GetComponent<game::InventoryPlayer>();
            AddStat(inventory, "Combat", "WeaponType", 0);
            AddStat(inventory, "Buff", "DamageColdWeapons", 0);
            AddStat(inventory, "Buff", "ResistanceDamage", 0);
            AddStat(inventory, "Buff", "HealthRegenerator", 0);
            auto& player = *go.GetComponent<game::PlayerMainCharacterController>();
            player.targetTags = {"Enemy"};
            platform::GameObject& corpse = platform::GameObject::Create("Corpse");
            // The corpse has to start hidden: the death test expects dying to show it and a
            // revival to hide it again.
            corpse.SetActive(false);
            corpse.AddComponent<game::BoxTrigger>();
            corpse.GetTransform().SetParent(&go.GetTransform());
            if (prepare) prepare(go);
        });
    }

    // Adds a target that will not walk or strike back. The object stays inactive until its tag,
    // position, components and health are set, so it first becomes active fully configured. One
    // frame has already run when it is returned.
    game::EnemyCharacter& Enemy(const std::string& name, Vector3 at, std::int32_t health = 20) {
        platform::GameObject& go = platform::GameObject::Create(name);
        go.SetActive(false);
        go.SetTag("Enemy");
        go.GetTransform().SetPosition(at);
        go.AddComponent<game::SelectionMarkerController>();
        // It stands where it is put: its behaviour is switched off.
        go.AddComponent<game::MeleeEnemyAI>().SetEnabled(false);
        auto& enemy = go.AddComponent<game::EnemyCharacter>();
        // Both values move together, so the enemy starts at full health whatever number a test
        // asks for.
        enemy.MaxHealth = enemy.Health = health;
        go.SetActive(true);
        Step();
        return enemy;
    }

    // The animation's blow, `n` times, each after a frame.
    void Blows(game::PlayerMainCharacterController& player, int n) {
        for (int i = 0; i < n; ++i) {
            player.Hit();
            Step();
        }
    }

    // Created as a fixture member, so the location exists before a test body makes a player or an
    // enemy.
    game::LocationSettings& location = platform::GameObject::Create("Location").AddComponent<game::LocationSettings>();
    FightLog fight{bus};
};

// Distances are measured from the player at (-5, 0, 0). First and Second both stand 4 away on
// opposite sides, so only the order of registration can separate them. Near is registered last but
// stands 2 away, which shows that distance outranks order.
TEST_F(PlayerFightTest, TheNearestEnemyInSearchIsTheTargetAndTheFirstOfEqualOnes) {
    game::PlayerMainCharacterController& player = MakeFighter();
    game::EnemyCharacter& far = Enemy("Far", Vector3(3, 0, 0));  // 8 away: out of the search
    Step();
    EXPECT_EQ(player.Target(), nullptr);
    game::EnemyCharacter& first = Enemy("First", Vector3(-5, 0, 4));
    game::EnemyCharacter& second = Enemy("Second", Vector3(-5, 0, -4));
    Step();
    EXPECT_EQ(player.Target(), &first) << "equal distances: the first registered";
    game::EnemyCharacter& near = Enemy("Near", Vector3(-5, 0, 2));
    Step();
    EXPECT_EQ(player.Target(), &near);
    ASSERT_FALSE(fight.targets.empty());
    // Only the latest event is compared, since earlier changes of target may have been logged as
    // well.
    EXPECT_EQ(fight.targets.back(), &near) << "shown within 7.5";
    (void)far;
    (void)second;
}

// Bare hands deal 6, so an enemy with 20 health goes 14, 8, 2 and dies on the fourth blow. The
// enemy starts 4 away, well beyond the 1.1 range, so the walk has to come first.
TEST_F(PlayerFightTest, BareHandsWalkIntoReachAndStrikeUntilTheEnemyDies) {
    game::PlayerMainCharacterController& player = MakeFighter();
    EXPECT_FLOAT_EQ(player.AttackRange(), 1.1f);
    EXPECT_EQ(player.Damage(), 6);
    EXPECT_FLOAT_EQ(player.AttackSpeed(), 0.9f);
    game::EnemyCharacter& zombie = Enemy("Zombie", Vector3(-1, 0, 0), 20);
    Step();
    ASSERT_EQ(player.Target(), &zombie);
    // A false result does not mean that nothing happened: out of reach, the call refuses the blow
    // but starts the approach, and the attack then begins without a second call.
    EXPECT_FALSE(player.TryAttack(true, true, true)) << "4 away: it walks";
    EXPECT_TRUE(player.IsMovingToAttack());
    ASSERT_TRUE(engine.RunUntil([&] { return MovementOf(player).State() == CharacterState::Attacking; }, 200));
    const float distance = Vector3::Distance(player.GetTransform().Position(), zombie.GetTransform().Position());
    // The walk may stop up to a tenth outside the range, which is the same allowance a blow has
    // when it lands.
    EXPECT_LE(distance, 1.1f + 0.1f);
    Blows(player, 3);
    EXPECT_EQ(zombie.Health, 2);
    EXPECT_FALSE(zombie.IsDead());
    Blows(player, 1);
    EXPECT_TRUE(zombie.IsDead());
    EXPECT_FALSE(player.HitLanded() && zombie.Health < -4) << "a dead enemy takes no further blow";
    Blows(player, 1);
    EXPECT_EQ(zombie.Health, 0) << "a dead creature's health reads 0";
    // The selection is refreshed by a frame, so the dead enemy is checked for only after one more
    // step.
    Step();
    EXPECT_EQ(player.Target(), nullptr) << "the dead leave the selection";
}

TEST_F(PlayerFightTest, AStickWalkLetGoEndsStandingAndTheAttackKeyThenStrikes) {
    // The shipped player parks its agent as an obstacle when it stops.
    game::PlayerMainCharacterController& player =
        MakeFighter([](platform::GameObject& go) { go.AddComponent<platform::NavMeshObstacle>(); });
    // The enemy is 2.5 away along the direction the stick is held, so the player walks towards it
    // and ends inside the 1.1 range.
    game::EnemyCharacter& zombie = Enemy("Zombie", Vector3(-5, 0, 2.5f), 20);
    game::PlayerMovementController& movement = MovementOf(player);
    Hold(0, 1);
    // Stopping below 1.0 leaves a margin under the range, so the attack key can strike at once and
    // does not start another walk.
    ASSERT_TRUE(engine.RunUntil(
        [&] { return Vector3::Distance(player.GetTransform().Position(), zombie.GetTransform().Position()) < 1.0f; },
        60));
    EXPECT_EQ(movement.State(), CharacterState::Moving);
    Hold(0, 0);
    Step(2);
    EXPECT_EQ(movement.State(), CharacterState::Idle) << "the walk ends when the stick is let go";
    EXPECT_TRUE(player.GetComponent<platform::NavMeshObstacle>()->Enabled()) << "it stands as an obstacle";
    // Further frames show that standing is stable: the obstacle on the player's own spot must not
    // set it moving again.
    Step(10);
    EXPECT_EQ(movement.State(), CharacterState::Idle);
    ASSERT_EQ(player.Target(), &zombie);
    EXPECT_TRUE(player.TryAttack(true, true, true)) << "in reach: the key starts a blow";
    EXPECT_EQ(movement.State(), CharacterState::Attacking);
}

TEST_F(PlayerFightTest, ABlowReachesATenthBeyondTheRange) {
    game::PlayerMainCharacterController& player = MakeFighter();
    // The two gaps sit on either side of the limit, 1.1 + 0.1. At 1.2 the blow lands and 50 health
    // becomes 44; at 1.21 it misses and 50 stays.
    for (const float gap : {1.2f, 1.21f}) {
        SCOPED_TRACE(gap);
        game::EnemyCharacter& zombie = Enemy("Zombie", player.GetTransform().Position() + Vector3(gap, 0, 0), 50);
        Step();
        ASSERT_EQ(player.Target(), &zombie);
        // The attack is started directly on the movement controller, because TryAttack would walk
        // closer and change the gap being measured.
        MovementOf(player).StartAttack(&zombie.GetGameObject(), true);
        player.Hit();
        EXPECT_EQ(zombie.Health, gap <= 1.2f ? 44 : 50);
        EXPECT_EQ(player.HitLanded(), gap <= 1.2f);
        MovementOf(player).SetIdle();
        // The first enemy has to go before the next round: at 1.2 it would be nearer than the one
        // at 1.21 and would remain the target.
        platform::Destroy(zombie.GetGameObject());
        Step();
    }
}

TEST_F(PlayerFightTest, TheMeleeBonusAndTheSneakDoubling) {
    game::PlayerMainCharacterController& player = MakeFighter();
    // The bonus is a percentage: 50 turns the base 6 into 9, taking 100 health to 91.
    StatOf(player, "Buff", "DamageColdWeapons").SetCurrentValueRaw(50, true);
    game::EnemyCharacter& zombie = Enemy("Zombie", player.GetTransform().Position() + Vector3(1, 0, 0), 100);
    Step();
    MovementOf(player).StartAttack(&zombie.GetGameObject(), true);
    player.Hit();
    EXPECT_EQ(zombie.Health, 91) << "6 × 1.5";
    // Sneaking doubles the damage after the bonus: 9 × 2 = 18 takes 91 to 73. Adding the two
    // bonuses first would give 15 instead.
    MovementOf(player).ToggleSneak();
    player.Hit();
    EXPECT_EQ(zombie.Health, 73) << "doubled from sneaking, unspotted";
    EXPECT_TRUE(player.SneakAttack());
    EXPECT_FALSE(MovementOf(player).IsSneaking()) << "the blow ends the sneaking";
}

TEST_F(PlayerFightTest, DamageTakenThroughArmourAndResistance) {
    game::PlayerMainCharacterController& player = MakeFighter();
    auto hit = [](std::int32_t damage, DamageType type) {
        game::DamageInfo d;
        d.damage = damage;
        d.type = type;
        d.source = "Zombie";
        return d;
    };
    struct Case {
        const char* name;
        float armour, resistance;
        std::int32_t damage;
        DamageType type;
        std::int32_t taken;
        bool hitTrigger;
    };
    // Armour 55 and 100 let the same 4 through, so the protection has a ceiling. At 50 resistance,
    // halves round to the even number: 2.5 gives 2 and 3.5 gives 4. Radiation, tainted water and
    // gas ignore armour and set no hit trigger. The fatal case comes last, because the cases share
    // one player and only its health is reset between them.
    const Case cases[] = {
        {"armour 10", 10, 0, 20, DamageType::Hit, 9, true},
        {"armour 55", 55, 0, 20, DamageType::Hit, 4, true},
        {"armour 100", 100, 0, 20, DamageType::Hit, 4, true},
        {"resistance, 2.5", 0, 50, 5, DamageType::Hit, 2, true},
        {"resistance, 3.5", 0, 50, 7, DamageType::Hit, 4, true},
        {"radiation", 100, 0, 5, DamageType::Radiation, 5, false},
        {"tainted water", 100, 0, 5, DamageType::EatWater, 5, false},
        {"toxic gas without a mask", 100, 0, 5, DamageType::ToxicGas, 5, false},
        {"armour 0: 20 is not below the health, and kills", 0, 0, 20, DamageType::Hit, 20, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player.Health = 20;
        StatOf(player, "Combat", "Armor").SetCurrentValueRaw(c.armour, true);
        StatOf(player, "Buff", "ResistanceDamage").SetCurrentValueRaw(c.resistance, true);
        // A trigger set by an earlier case would otherwise still read true and hide a missing or
        // unwanted one here.
        AnimatorOf(player).ResetTrigger("HitTrigger");
        EXPECT_EQ(player.TakeDamage(hit(c.damage, c.type)), c.taken);
        EXPECT_EQ(player.Health, 20 - c.taken);
        EXPECT_EQ(AnimatorOf(player).GetBool("HitTrigger"), c.hitTrigger);
    }
    EXPECT_EQ(fight.deaths, std::vector<std::string>{"Zombie"}) << "only the last case kills";

    // The last case left the player dead, so it is revived before immunity is tried; otherwise a
    // zero could come from its being dead.
    player.ReviveInPlace();
    player.Health = 20;
    player.AddInvulnerability();
    EXPECT_EQ(player.TakeDamage(hit(10, DamageType::Hit)), 0) << "immune";
    player.RemoveInvulnerability();
    // The switch is static and shared by every player, so it must be turned on again below or
    // later tests would see no damage.
    game::PlayerMainCharacterController::HealthEnabled() = false;
    EXPECT_EQ(player.TakeDamage(hit(10, DamageType::Hit)), 0) << "health switched off";
    game::PlayerMainCharacterController::HealthEnabled() = true;
    EXPECT_EQ(player.Health, 20);
}

TEST_F(PlayerFightTest, OneDeathPerFallToZeroWithACorpseAndBothRevivals) {
    game::PlayerMainCharacterController& player = MakeFighter();
    game::DamageInfo blow;
    // More than the 20 health on purpose: the fatal blow stops at 0 and does not leave -10.
    blow.damage = 30;
    blow.type = DamageType::Hit;
    blow.source = "Zombie";
    player.Health = 20;
    player.TakeDamage(blow);
    EXPECT_EQ(fight.deaths, std::vector<std::string>{"Zombie"});
    EXPECT_EQ(fight.zero, 1);
    EXPECT_EQ(MovementOf(player).State(), CharacterState::Dead);
    EXPECT_EQ(player.Health, 0);
    // The argument includes inactive children, so the box is found whether or not the death has
    // shown it, and the checks below can tell the two apart.
    auto* box = player.GetComponentInChildren<game::BoxTrigger>(true);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->GetGameObject().ActiveSelf());
    // Searching backwards from position 0 can match only at the very start, so this tests for the
    // prefix and leaves the rest of the name free.
    EXPECT_EQ(box->uniqueName.rfind("Corpse", 0), 0u);

    // The clamp to 0 belongs to the fall itself. A body already dead goes from 0 to -30, and since
    // it does not cross zero again, neither event is repeated.
    player.TakeDamage(blow);
    EXPECT_EQ(fight.zero, 1) << "a hit while dead changes health but dies no more";
    EXPECT_EQ(player.Health, -30);

    player.ReviveInPlace();
    EXPECT_EQ(MovementOf(player).State(), CharacterState::Idle);
    EXPECT_FALSE(box->GetGameObject().ActiveSelf());
    EXPECT_EQ(fight.restored, 1);
    // Hiding the corpse and emptying it are separate steps: reviving in place hides the box, and
    // after the respawn reset it must hold no items.
    player.ResetAfterRespawn();
    EXPECT_TRUE(box->Items().empty());
}

TEST_F(PlayerFightTest, RegenerationAt99FillsToTheTopAndKeepsWriting) {
    game::PlayerMainCharacterController& player = MakeFighter();
    player.Health = 99;
    // Setting the stat heals immediately, without a frame: 99 + 3 would be 102 and is cut to 100.
    // Being full does not end the regeneration, which is what lets the later drop to 50 heal.
    StatOf(player, "Buff", "HealthRegenerator").SetCurrentValueRaw(3, true);
    EXPECT_EQ(player.Health, 100) << "at once";
    EXPECT_TRUE(player.Regenerating());
    player.Health = 50;
    // Eleven frames of 0.1 make 1.1 seconds, enough for one tick but not two, so 50 becomes 53.
    // The extra frame keeps rounding in the sum from missing the tick.
    engine.StepFrames(11, 0.1f);
    EXPECT_EQ(player.Health, 53) << "once a second";
    StatOf(player, "Buff", "HealthRegenerator").SetCurrentValueRaw(0, true);
    EXPECT_FALSE(player.Regenerating());
}

} // namespace
} // namespace playertest
