// The movement stick, the state changes it makes, the attack triggers by
// weapon pair and sneaking.

#include <gtest/gtest.h>

#include "tests/game/player/PlayerWorld.h"

namespace playertest {
namespace {

using game::CharacterState;
using platform::Vector3;

// Fixture with a player and its movement controller in a small world. Tests set the stick with
// Hold, run frames with Step, and read the result from the controller's state, the agent's speed
// and the animator's parameters. The stick keeps its value until the next Hold, so a test has to
// release it itself.
class PlayerMovementTest : public PlayerWorld {
protected:
    PlayerMovementTest() : player(MakePlayer()), movement(MovementOf(player)) {}

    // Agent speeds over `frames` frames of the stick held at (x, y).
    std::vector<float> SpeedsWhileHeld(float x, float y, int frames) {
        Hold(x, y);
        std::vector<float> speeds;
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            // Read after the step, so entry 0 is the speed at the end of the first frame. The
            // stick is still held when this returns.
            speeds.push_back(AgentSpeed(player));
        }
        return speeds;
    }

    bool Fired(const char* trigger) { return AnimatorOf(player).GetBool(trigger); }
    // A trigger that was set would still read as set at the next check, so the tests clear all
    // five before the attack they want to look at.
    void ResetAttackTriggers() {
        for (int n = 1; n <= 5; ++n) AnimatorOf(player).ResetTrigger("Attack" + std::to_string(n) + "Trigger");
    }

    game::PlayerMainCharacterController& player;
    game::PlayerMovementController& movement;
};

TEST_F(PlayerMovementTest, StickTable) {
    struct Case {
        const char* name;
        float x, y;
        CharacterState state;
        float velocityZ;     // the animator's factor
        float speedOfMax;    // the agent's speed on the third frame, times the max speed; < 0: it stands
    };
    // The dead zone is judged per axis: (0.05, 0.05) is about 0.071 long yet stays Idle, while
    // 0.051 on one axis already moves. Past it, the animator's factor starts at 0.2 and the speed
    // at 0.3 of the maximum. The diagonal (0.7, 0.7) is about 0.99 long and counts as a full
    // stick.
    const Case cases[] = {
        {"inside the dead zone", 0.05f, 0.05f, CharacterState::Idle, 0.0f, -1.0f},
        {"just outside: the least factor and 0.3 of the speed", 0.051f, 0, CharacterState::Moving, 0.2f, 0.3f},
        {"full diagonal: as fast as a straight full stick", 0.7f, 0.7f, CharacterState::Moving, 1.0f, 1.0f},
        {"straight full stick", 0, 1, CharacterState::Moving, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vector3 before = player.GetTransform().Position();
        // Three frames, because the agent's speed is still zero on the first two after a stop.
        const std::vector<float> speeds = SpeedsWhileHeld(c.x, c.y, 3);
        EXPECT_EQ(movement.State(), c.state);
        EXPECT_EQ(movement.IsStickActive(), c.state == CharacterState::Moving);
        EXPECT_NEAR(AnimatorOf(player).GetFloat("Velocity Z"), c.velocityZ, 1e-5f);
        if (c.speedOfMax >= 0)
            EXPECT_NEAR(speeds[2], c.speedOfMax * movement.CurrentMaxSpeed(), 1e-4f);
        else
            EXPECT_EQ(player.GetTransform().Position(), before);
        Hold(0, 0);
        Step(2);
        EXPECT_EQ(movement.State(), CharacterState::Idle);
        // Cleared by hand, so the next row cannot pass on the value this row left in the animator.
        AnimatorOf(player).SetFloat("Velocity Z", 0);
    }
}

TEST_F(PlayerMovementTest, AfterAStopTheSpeedIsZeroForTwoInputFramesAndFullOnTheThird) {
    const std::vector<float> speeds = SpeedsWhileHeld(0, 1, 4);
    EXPECT_EQ(speeds[0], 0.0f);
    EXPECT_EQ(speeds[1], 0.0f);
    EXPECT_FLOAT_EQ(speeds[2], kWalkingSpeed);
    EXPECT_FLOAT_EQ(speeds[3], kWalkingSpeed);
    // The stick's y is the camera's ahead: world +z here.
    const Vector3 before = player.GetTransform().Position();
    // The stick is still held forward by SpeedsWhileHeld, so the player keeps walking through
    // these frames.
    Step(15);
    const Vector3 walked = player.GetTransform().Position() - before;
    EXPECT_GT(walked.z, 1.5f);
    EXPECT_NEAR(walked.x, 0, 0.1f);
}

TEST_F(PlayerMovementTest, TheStickInAnAttackAndInAnInteraction) {
    // An attack: the stick does not break it.
    movement.StartAttack(nullptr, false);
    ASSERT_EQ(movement.State(), CharacterState::Attacking);
    SpeedsWhileHeld(1, 0, 3);
    EXPECT_EQ(movement.State(), CharacterState::Attacking);
    // The stick is still registered during an attack; it just does not change the state.
    EXPECT_TRUE(movement.IsStickActive());
    Hold(0, 0);
    Step();
    movement.AttackCompleted();  // the attack may be left; the held flag is off
    Step();
    ASSERT_EQ(movement.State(), CharacterState::Idle);

    // An interaction that may be left: the stick interrupts it and the state
    // returns to Idle on a later frame.
    platform::GameObject& tree = platform::GameObject::Create("Tree");
    tree.GetTransform().SetPosition(Vector3(-5, 0, 3));
    movement.Interact(&tree, 0, false, nullptr);
    player.SetInteractionFlag(true);
    ASSERT_EQ(movement.State(), CharacterState::Interacting);
    EXPECT_TRUE(Fired("Attack1Trigger")) << "no animation given";
    Hold(1, 0);
    Step();
    EXPECT_FALSE(player.InteractionFlag());
    EXPECT_EQ(movement.State(), CharacterState::Interacting);
    // Leaving takes two frames: the first clears the interaction flag while the state is still
    // Interacting, the second leaves the state. The stick is still held, so the check rules out
    // Interacting without naming the state that follows.
    Step();
    EXPECT_NE(movement.State(), CharacterState::Interacting);
}

TEST_F(PlayerMovementTest, TriggerTable) {
    struct Case {
        int first, second;
        const char* trigger;
    };
    for (const Case& c : {Case{7, 2, "Attack3Trigger"}, Case{4, 0, "Attack1Trigger"}, Case{8, 0, "Attack1Trigger"}}) {
        SCOPED_TRACE(c.trigger + std::string(" for ") + std::to_string(c.first) + "-" + std::to_string(c.second));
        movement.SetWeaponTypes(c.first, c.second, false);
        EXPECT_EQ(AnimatorOf(player).GetInteger("Weapon"), c.first);
        EXPECT_EQ(AnimatorOf(player).GetInteger("RightWeapon"), c.second);
        // Twenty attacks per weapon pair, so a trigger that varied from one attack to the next
        // would show up.
        for (int attack = 0; attack < 20; ++attack) {
            ResetAttackTriggers();
            // The state is ignored because the player is already attacking from the second pass
            // on, and a plain call would be refused.
            movement.StartAttack(nullptr, true);
            for (int n = 1; n <= 5; ++n) {
                const std::string trigger = "Attack" + std::to_string(n) + "Trigger";
                // Checks all five triggers, so the expected one must be set and the other four
                // must not.
                EXPECT_EQ(Fired(trigger.c_str()), trigger == c.trigger) << trigger;
            }
        }
    }
}

TEST_F(PlayerMovementTest, TwoSneakTogglesRestoreTheWalkingSpeed) {
    movement.speedMultiplier = 1.5f;
    movement.UpdateSpeed();
    movement.ToggleSneak();
    EXPECT_TRUE(AnimatorOf(player).GetBool("Sneaking"));
    // Sneaking replaces the base speed with 0.5 and keeps the multiplier: 0.5 * 1.5 = 0.75. The
    // agent gets the new speed at once, without a frame in between.
    EXPECT_FLOAT_EQ(movement.CurrentMaxSpeed(), 0.5f * 1.5f);
    EXPECT_FLOAT_EQ(AgentSpeed(player), 0.5f * 1.5f);
    movement.ToggleSneak();
    EXPECT_EQ(published.stealth, (std::vector<bool>{true, false}));
    // The multiplier survives both toggles, so the speed is walking times 1.5 again and not the
    // bare walking speed.
    EXPECT_FLOAT_EQ(movement.CurrentMaxSpeed(), kWalkingSpeed * 1.5f);
    EXPECT_FALSE(AnimatorOf(player).GetBool("Sneaking"));
}

TEST_F(PlayerMovementTest, StartAttackWithAndWithoutIgnoringTheState) {
    struct Case {
        const char* name;
        CharacterState from;
        bool ignoreState;
        bool attacks;
    };
    platform::GameObject& zombie = platform::GameObject::Create("Zombie");
    zombie.GetTransform().SetPosition(Vector3(-5, 0, 5));
    for (const Case& c : {Case{"moving with no target", CharacterState::Moving, false, false},
                          Case{"moving, ignoring the state", CharacterState::Moving, true, true},
                          Case{"already attacking", CharacterState::Attacking, false, false},
                          Case{"already attacking, ignoring the state", CharacterState::Attacking, true, true}}) {
        SCOPED_TRACE(c.name);
        if (c.from == CharacterState::Moving) {
            SpeedsWhileHeld(1, 0, 2);
            // Takes effect on the next step. The state is therefore still Moving for the call
            // under test, and the stick is already released for the cleanup.
            Hold(0, 0);
        } else {
            movement.StartAttack(&zombie, true);
        }
        ASSERT_EQ(movement.State(), c.from);
        ResetAttackTriggers();
        // Cleared together with the triggers, so a true reading after the call can only come from
        // that call and not from the attack that set up the row.
        AnimatorOf(player).SetBool("Attacking", false);
        movement.StartAttack(nullptr, c.ignoreState);
        EXPECT_EQ(AnimatorOf(player).GetBool("Attacking"), c.attacks);
        // A refused call does not end an attack already under way: a row that began in Attacking
        // stays there, whether or not a new attack starts.
        EXPECT_EQ(movement.State() == CharacterState::Attacking, c.from == CharacterState::Attacking || c.attacks);
        // Ends the attack and gives the state two frames to settle, so the next row starts fresh.
        movement.AttackCompleted();
        Step(2);
    }
}

} // namespace
} // namespace playertest
