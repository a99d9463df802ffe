// Noticing, chasing, striking and walking home, on a baked floor with the
// player's character.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "game/player/PlayerMovementController.h"
#include "game/actors/ai/SpecialAttack.h"
#include "platform/engine/math/Quaternion.h"
#include "tests/game/actors/ActorWorld.h"

namespace {

using game::CharacterState;
using platform::Vector3;

// A special attack that is ready when told and counts its starts and stops.
class ReadyAttack : public game::SpecialAttack {
    HF_TYPE_BODY(ReadyAttack)
public:
    // Tests flip this between calls to make the attack available or not.
    bool ready = true;
    int starts = 0, stops = 0;
    bool IsReady() const override { return ready; }
    // Marks itself as in progress, which is how the AI can tell that a special attack is running.
    void StartAttack() override {
        ++starts;
        SetInProgress(true);
    }
    void StopAttack() override {
        ++stops;
        SetInProgress(false);
    }
    // Clears the progress mark before the base class reports the completion, so whoever hears of
    // it already finds the attack ended.
    void SpecialCompleted() override {
        SetInProgress(false);
        SpecialAttack::SpecialCompleted();
    }
};
HF_TYPE(ReadyAttack, "Tests.Actors.ReadyAttack", HF_BASES(game::SpecialAttack))

class MeleeEnemyAITest : public actortest::ActorWorld {
protected:
    // Counts spotting as well as moving and attacking, since a creature may have noticed the
    // player before it takes its first step.
    static bool Noticed(const game::MeleeEnemyAI& ai) {
        return ai.IsSpotting() || ai.State() == CharacterState::Moving || ai.State() == CharacterState::Attacking;
    }
};

TEST_F(MeleeEnemyAITest, DetectionByRangeConeSneakingHurtAndInvisibility) {
    struct Case {
        const char* name;
        float distance;        // straight and by path: open floor
        float multiplier;
        bool facingPlayer;
        bool sneaking;
        bool invisible;
        bool hurt;
        bool noticed;
    };
    // Together the rows separate the rules: at 5 the creature's back matters only against a
    // sneaking player, as the upright one behind it is noticed. Being hurt overrides both
    // invisibility and range.
    const Case cases[] = {
        {"sneaking behind at 5, range 8", 5, 1, false, true, false, false, false},
        {"sneaking in front at 5", 5, 1, true, true, false, false, true},
        {"walking upright behind at 5", 5, 1, false, false, false, false, true},
        {"12 away: 12 <= 8 x 2", 12, 2, false, false, false, false, true},
        {"12 away: beyond 8 x 1", 12, 1, true, false, false, false, false},
        {"an unhurt one ignores an invisible player", 5, 1, true, false, true, false, false},
        {"a hurt one chases an invisible player", 5, 1, true, false, true, true, true},
        {"a hurt one chases beyond its range", 12, 1, true, false, false, true, true},
    };
    game::PlayerMainCharacterController& player = MakePlayer(Vector3(0, 0, 0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player.ApplyInvisibilityStat(c.invisible ? 1.0f : 0.0f);
        // The movement offers only a toggle, and the player is kept from case to case, so it is
        // flipped just when the wanted state differs.
        if (MovementOf(player).IsSneaking() != c.sneaking) MovementOf(player).ToggleSneak();
        // The creature stands on -z; +z faces the player.
        game::EnemyCharacter& zombie = Creature("Zombie", Vector3(0, 0, -c.distance), [&](auto& e, auto& ai) {
            ai.SearchMultiplier = c.multiplier;
            e.MaxHealth = 1000;
        });
        zombie.GetTransform().SetRotation(
            platform::Quaternion::LookRotation(c.facingPlayer ? Vector3(0, 0, 1) : Vector3(0, 0, -1)));
        // Lets the creature run a frame before the blow, which then reaches one that is already
        // up.
        Step();
        if (c.hurt) zombie.TakeDamage(Blow(1));
        Step(3);
        EXPECT_EQ(Noticed(*zombie.AI()), c.noticed);
        // Asks for more than "not noticed": the creature must be in its idle state.
        if (c.invisible && !c.hurt) {
            EXPECT_EQ(zombie.AI()->State(), CharacterState::Idle);
        }
        // Removes the creature and runs a frame, so the next case has the floor to itself.
        platform::Destroy(zombie.GetGameObject());
        Step();
    }
}

TEST_F(MeleeEnemyAITest, NoticesChasesAndStrikesThePlayerInReach) {
    game::PlayerMainCharacterController& player = MakePlayer(Vector3(0, 0, 0));
    const std::int32_t before = player.Health;
    game::EnemyCharacter& zombie = Creature("Walker", Vector3(0, 0, -6));
    ASSERT_TRUE(engine.RunUntil([&] { return zombie.AI()->State() == CharacterState::Moving; }, 30));
    EXPECT_TRUE(zombie.AI()->IsSpotting()) << "its own alert spots the player at once";
    ASSERT_TRUE(engine.RunUntil([&] { return zombie.AI()->State() == CharacterState::Attacking; }, 400));
    // Attacking may begin only within the attack range, so the distance is checked as soon as the
    // state changes.
    EXPECT_LE(zombie.AI()->PlayerDistance, zombie.AI()->attackRange);
    ASSERT_TRUE(engine.RunUntil([&] { return player.Health < before; }, 200)) << "the animation's Hit lands";
    // Dealt is the health the player really lost, while attempted counts the blow as swung, at
    // least the 5 set in Creature.
    EXPECT_EQ(zombie.DamageDealt, before - player.Health);
    EXPECT_GE(zombie.DamageAttempted, zombie.Damage);
}

TEST_F(MeleeEnemyAITest, AHitOutOfReachSoundsAndCountsButDealsNothing) {
    game::PlayerMainCharacterController& player = MakePlayer(Vector3(0, 0, 0));
    // Stands 2.5 away with a reach of 2, and its AI is off so that it neither closes in nor
    // strikes by itself. Moved to 1.5 further down, the same call lands: attempted goes from 7 to
    // 14, and dealt rises from 0.
    game::EnemyCharacter& zombie = Creature("Walker", Vector3(0, 0, -2.5f), [](auto& e, auto& ai) {
        ai.SetEnabled(false);
        e.hitReach = 2;
    });
    Step();
    const std::int32_t before = player.Health;
    zombie.HitD(7);
    EXPECT_EQ(player.Health, before);
    EXPECT_EQ(zombie.DamageAttempted, 7);
    EXPECT_EQ(zombie.DamageDealt, 0);
    zombie.GetTransform().SetPosition(Vector3(0, 0, -1.5f));
    zombie.HitD(7);
    EXPECT_EQ(zombie.DamageAttempted, 14);
    EXPECT_EQ(zombie.DamageDealt, before - player.Health);
    // Without this the equality above would also hold if both sides were 0.
    EXPECT_GT(zombie.DamageDealt, 0);
}

TEST_F(MeleeEnemyAITest, TheWalkHomeStartsOnlyBeyondItsStopDistance) {
    struct Case {
        float away;
        bool starts;
    };
    // The first two distances bracket the stop distance from below and above: 0.2 is near enough
    // to stay, 0.35 already starts a walk.
    for (const Case c : {Case{0.2f, false}, Case{0.35f, true}, Case{2.0f, true}}) {
        SCOPED_TRACE(c.away);
        game::EnemyCharacter& zombie = Creature("Zombie", Vector3(3, 0, 3));
        Step();
        EXPECT_EQ(zombie.AI()->MoveTo(zombie.StartPosition + Vector3(c.away, 0, 0), {},
                                      game::MeleeEnemyAI::kHomeStopDistance),
                  c.starts);
        platform::Destroy(zombie.GetGameObject());
        Step();
    }
}

TEST_F(MeleeEnemyAITest, AttackVariantsDrawTheirTriggers) {
    struct Case {
        std::int32_t variants;
        std::vector<int> allowed;
    };
    const auto& triggers = game::MeleeEnemyAI::AttackTriggers();
    for (const Case& c : {Case{1, {triggers[0]}}, Case{3, {triggers[0], triggers[1], triggers[2]}}}) {
        SCOPED_TRACE(c.variants);
        std::set<int> drawn;
        game::EnemyCharacter& zombie = Creature("Zombie", Vector3(3, 0, 3), [&](auto&, auto& ai) {
            ai.AttackVariants = c.variants;
            ai.SetEnabled(false);
        });
        Step();
        platform::Animator& animator = *zombie.GetComponent<platform::Animator>();
        // Sixty draws make a missed variant very unlikely: with even odds among three, the chance
        // is below one in a billion.
        for (int i = 0; i < 60; ++i) {
            // Clears what the last round set, so only this round's draw is read below. No frame
            // runs inside the loop, so the animator cannot use up a trigger before it is read.
            for (int t : triggers) animator.ResetTrigger(t);
            // Ends the previous attack and marks it completed, so that switching attacking on
            // again draws anew.
            zombie.AI()->SetAttacking(false);
            zombie.AI()->AttackCompleted();
            zombie.AI()->SetAttacking(true);
            for (int t : triggers)
                if (animator.GetBool(t)) drawn.insert(t);
        }
        // Equality checks both ways: no trigger outside the allowed ones, and none of those left
        // undrawn.
        EXPECT_EQ(drawn, std::set<int>(c.allowed.begin(), c.allowed.end()));
        platform::Destroy(zombie.GetGameObject());
        Step();
    }
}

// Drives the special attack by hand with the AI switched off, so the counts of starts and stops
// come from these calls alone.
TEST_F(MeleeEnemyAITest, AReadySpecialAttackRunsUntilItCompletesAndStopsWithTheDeath) {
    ReadyAttack* slam = nullptr;
    game::EnemyCharacter& zombie = Creature("Brute", Vector3(3, 0, 3), [&](game::EnemyCharacter& e, auto& ai) {
        ai.SetEnabled(false);
        slam = &e.GetGameObject().template AddComponent<ReadyAttack>();
    });
    Step();
    game::MeleeEnemyAI& ai = *zombie.AI();
    // Having the component on the object is not enough; the AI considers only attacks in its list.
    EXPECT_FALSE(ai.TrySpecialAttack()) << "no list, no special attack";
    ai.specialAttacks = {slam};
    EXPECT_TRUE(ai.TrySpecialAttack());
    ai.StartSpecialAttack();
    ai.StartSpecialAttack();
    EXPECT_EQ(slam->starts, 1) << "one at a time";
    slam->ready = false;
    EXPECT_TRUE(ai.TrySpecialAttack()) << "a running one still counts";
    slam->SpecialCompleted();
    EXPECT_FALSE(ai.SpecialRunning());
    EXPECT_TRUE(ai.AttackCompletedFlag());
    EXPECT_FALSE(ai.TrySpecialAttack());
    slam->ready = true;
    ai.StartSpecialAttack();
    // Far above the creature's 30 health, so this one blow kills it while the second start is
    // still running.
    zombie.TakeDamage(Blow(1000));
    EXPECT_EQ(slam->stops, 1) << "the death stops the attack in progress";
}

TEST_F(MeleeEnemyAITest, WhenThePlayerDiesTheCreatureCalmsAndWalksHome) {
    game::PlayerMainCharacterController& player = MakePlayer(Vector3(0, 0, 0));
    game::EnemyCharacter& zombie = Creature("Walker", Vector3(0, 0, -5));
    ASSERT_TRUE(engine.RunUntil([&] { return zombie.AI()->IsSpotting(); }, 30));
    // One point of 30 leaves it alive but makes it aggressive, the state that the player's death
    // must undo.
    zombie.TakeDamage(Blow(1));
    EXPECT_TRUE(zombie.AI()->IsAggressive);
    // Waits until it is well away from its start; otherwise the final distance check could pass
    // without any walk home.
    ASSERT_TRUE(engine.RunUntil([&] {
        return Vector3::Distance(zombie.GetTransform().Position(), zombie.StartPosition) > 1.5f;
    }, 200));
    // The dead flag is set before the event goes out, so listeners already find the player dead.
    // The calming is expected within the call, as no frame runs before the checks.
    MovementOf(player).SetDead(true);
    player.RaiseDied();
    EXPECT_FALSE(zombie.AI()->IsAggressive) << "the player's death calms it";
    EXPECT_TRUE(zombie.AI()->IsSpotting()) << "the spotting stays";
    // Allows 0.5, a little more than the distance at which the walk home stops.
    ASSERT_TRUE(engine.RunUntil([&] {
        return Vector3::Distance(zombie.GetTransform().Position(), zombie.StartPosition) <= 0.5f;
    }, 600));
}

} // namespace
