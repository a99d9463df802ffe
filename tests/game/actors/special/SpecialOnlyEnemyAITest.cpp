// A creature that fights with its special attacks alone, on the actors' baked
// floor (no shipped creature carries this behaviour yet; its attacks come with
// the locations that use it, so a scripted attack stands in).

#include <gtest/gtest.h>

#include "game/actors/ai/SpecialAttack.h"
#include "game/actors/special/SpecialOnlyEnemyAI.h"
#include "game/player/PlayerMovementController.h"
#include "tests/game/actors/ActorWorld.h"

namespace {

using game::CharacterState;
using platform::Vector3;

// A special attack that is ready when told and counts its starts.
class ScriptedSlam : public game::SpecialAttack {
    HF_TYPE_BODY(ScriptedSlam)
public:
    bool ready = false;
    int starts = 0;
    bool IsReady() const override { return ready && !InProgress(); }
    void StartAttack() override {
        ++starts;
        SetInProgress(true);
    }
    void SpecialCompleted() override {
        SetInProgress(false);
        SpecialAttack::SpecialCompleted();
    }
};
HF_TYPE(ScriptedSlam, "Tests.Actors.ScriptedSlam", HF_BASES(game::SpecialAttack))

class SpecialOnlyEnemyAITest : public actortest::ActorWorld {
protected:
    // A creature with the special-only behaviour and one scripted slam, `at` facing +z.
    game::SpecialOnlyEnemyAI& Slammer(Vector3 at) {
        platform::GameObject& go = platform::GameObject::Create("Slammer");
        go.SetActive(false);
        go.SetTag("Enemy");
        go.GetTransform().SetPosition(at);
        go.AddComponent<platform::NavMeshAgent>().speed = 3;
        go.AddComponent<platform::Animator>().controller = creatureController.get();
        auto& ai = go.AddComponent<game::SpecialOnlyEnemyAI>();
        auto& enemy = go.AddComponent<game::EnemyCharacter>();
        enemy.EnemyId = "Slammer";
        enemy.Damage = 5;
        slam = &go.AddComponent<ScriptedSlam>();
        ai.specialAttacks = {slam};
        go.SetActive(true);
        return ai;
    }
    ScriptedSlam* slam = nullptr;
};

TEST_F(SpecialOnlyEnemyAITest, ItOnlyStartsReadySpecialAttacksAndOtherwiseStandsStill) {
    game::PlayerMainCharacterController& player = MakePlayer(Vector3(0, 0, 0));
    const std::int32_t health = player.Health;
    // Within a melee creature's notice and reach.
    game::SpecialOnlyEnemyAI& ai = Slammer(Vector3(0, 0, -3));
    const Vector3 start = ai.GetTransform().Position();
    Step(60);
    EXPECT_EQ(ai.State(), CharacterState::Idle);
    EXPECT_FALSE(ai.IsSpotting()) << "it never spots the player by itself";
    EXPECT_LT(Vector3::Distance(ai.GetTransform().Position(), start), 0.01f) << "it never chases";
    EXPECT_EQ(player.Health, health);
    EXPECT_EQ(slam->starts, 0);

    slam->ready = true;
    Step();
    EXPECT_EQ(ai.State(), CharacterState::Attacking);
    EXPECT_EQ(slam->starts, 1);
    Step(10);
    EXPECT_EQ(slam->starts, 1) << "the running slam goes on";
    EXPECT_EQ(ai.State(), CharacterState::Attacking);

    slam->ready = false;
    slam->SpecialCompleted();
    Step();
    EXPECT_EQ(ai.State(), CharacterState::Idle);
    EXPECT_LT(Vector3::Distance(ai.GetTransform().Position(), start), 0.01f);
}

} // namespace
