// The player character: spotters, sneaking when spotted, the stats turned into
// speed, armour and invisibility, and one character across scene loads.

#include <gtest/gtest.h>

#include "platform/engine/ObjectApi.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SceneManager.h"
#include "tests/game/player/PlayerWorld.h"

namespace playertest {
namespace {

using game::CharacterState;
using platform::Vector3;

// A turret stands and answers for its own death, as turrets do.
class StandInTurret : public game::BaseCharacterController {
    HF_TYPE_BODY(StandInTurret)
public:
    bool IsDead() const override { return Health <= 0; }
};
HF_TYPE(StandInTurret, "Tests.Player.StandInTurret", HF_BASES(game::BaseCharacterController))

class PlayerCharacterTest : public PlayerWorld {
protected:
    // Makes a new object on each call, so a test that means the same spotter twice has to keep the
    // reference.
    game::CharacterMovementController& EnemyAI(const std::string& name) {
        return platform::GameObject::Create(name).AddComponent<game::CharacterMovementController>();
    }
    game::BaseCharacterController& EnemyCharacter(const std::string& name) {
        return platform::GameObject::Create(name).AddComponent<StandInTurret>();
    }
};

// The rows run in order on one player, and each starts from the spotters the rows before it left:
// the AI makes 1, the turret 2, and the AI letting go brings it back to 1. Reordering the rows
// changes the expected counts.
TEST_F(PlayerCharacterTest, ACountEventOnlyWhenTheSpottersChange) {
    game::PlayerMainCharacterController& player = MakePlayer();
    // Waking publishes a count of its own, so the log is not empty when the rows begin.
    ASSERT_EQ(published.spotted, std::vector<std::int32_t>{0}) << "the count when it wakes";
    game::CharacterMovementController& zombie = EnemyAI("Zombie");
    game::BaseCharacterController& turret = EnemyCharacter("Turret");
    struct Case {
        const char* name;
        std::function<void()> act;
        std::vector<std::int32_t> events;
    };
    const Case cases[] = {
        {"an AI spots", [&] { player.AddSpotter(zombie); }, {1}},
        {"the same AI again", [&] { player.AddSpotter(zombie); }, {}},
        {"a turret spots", [&] { player.AddSpotterCharacter(turret); }, {2}},
        {"the turret twice", [&] { player.AddSpotterCharacter(turret); }, {}},
        {"the AI lets go", [&] { player.RemoveSpotter(zombie); }, {1}},
        {"an AI that is not spotting lets go", [&] { player.RemoveSpotter(zombie); }, {}},
        {"a character that is not spotting lets go", [&] { player.RemoveSpotterCharacter(EnemyCharacter("Dog")); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared before each act, so an empty expectation means that this act published nothing,
        // not merely that the count stayed the same.
        published.spotted.clear();
        c.act();
        EXPECT_EQ(published.spotted, c.events);
    }
    // Only the turret is left: two came, one went, and the repeated and unknown spotters moved
    // nothing.
    EXPECT_EQ(player.HuntingCount(), 1);
}

TEST_F(PlayerCharacterTest, SneakingWhileSpottedEndsTheNextFrame) {
    game::PlayerMainCharacterController& player = MakePlayer();
    game::PlayerMovementController& movement = MovementOf(player);
    // Counts the event in both directions and for a refusal: 1 on entering, 2 when the frame ends
    // the sneaking, 3 when the toggle refuses.
    int sneakEvents = 0;
    platform::Connection onSneak = player.OnSneak.Connect([&] { ++sneakEvents; });
    player.AddSpotter(EnemyAI("Zombie"));
    // One AI and no other enemy: the toggle still enters sneaking ...
    player.ToggleSneak();
    EXPECT_TRUE(movement.IsSneaking());
    EXPECT_TRUE(published.texts.empty());
    // ... and the next frame leaves it, saying so.
    Step();
    EXPECT_FALSE(movement.IsSneaking());
    EXPECT_EQ(published.texts, std::vector<std::string>{"I'm spotted!"});
    EXPECT_EQ(sneakEvents, 2);

    // With both kinds of enemy spotting, the toggle refuses with the message.
    player.AddSpotterCharacter(EnemyCharacter("Turret"));
    // Emptied because the same message is already there from the forced end; otherwise the refusal
    // could not be told from it.
    published.texts.clear();
    player.ToggleSneak();
    EXPECT_FALSE(movement.IsSneaking());
    EXPECT_EQ(published.texts, std::vector<std::string>{"I'm spotted!"});
    // The refused toggle raises the event too, although the character was not sneaking before or
    // after it.
    EXPECT_EQ(sneakEvents, 3);
}

TEST_F(PlayerCharacterTest, StatsBecomeSpeedAndArmour) {
    game::PlayerMainCharacterController& player = MakePlayer();
    game::PlayerMovementController& movement = MovementOf(player);
    struct SpeedCase {
        float speed, booster, multiplier;
    };
    // The rows fit a multiplier of speed / 100 that does not drop below 1, plus 0.3 with the
    // booster: 0 and 1 both give 1, 150 gives 1.5, and 150 with the booster gives 1.5 + 0.3 = 1.8.
    // Each row sets both stats, so nothing carries over from the row before.
    for (const SpeedCase& c : {SpeedCase{0, 0, 1}, SpeedCase{1, 0, 1}, SpeedCase{150, 0, 1.5f},
                               SpeedCase{1, 1, 1.3f}, SpeedCase{150, 1, 1.8f}}) {
        SCOPED_TRACE("speed " + std::to_string(c.speed) + " booster " + std::to_string(c.booster));
        // The true raises the stat's change event, through which the character recomputes its
        // multiplier; the scene-load test below passes false to hold that back.
        StatOf(player, "Buff", "SpeedAccelerator").SetCurrentValueRaw(c.booster, true);
        StatOf(player, "Combat", "Speed").SetCurrentValueRaw(c.speed, true);
        EXPECT_FLOAT_EQ(movement.speedMultiplier, c.multiplier);
        EXPECT_FLOAT_EQ(movement.CurrentMaxSpeed(), c.multiplier * kWalkingSpeed);
    }
    struct ArmourCase {
        float stat;
        std::int32_t armour;
    };
    // Rounds to the nearest whole number with halves going to the even one: 2.5 gives 2 but 3.5
    // gives 4. Rounding halves up would fail the first row, and cutting the fraction off would
    // fail the other two.
    for (const ArmourCase& c : {ArmourCase{2.5f, 2}, ArmourCase{3.5f, 4}, ArmourCase{2.6f, 3}}) {
        StatOf(player, "Combat", "Armor").SetCurrentValueRaw(c.stat, true);
        EXPECT_EQ(player.Armour(), c.armour) << c.stat;
    }
}

TEST_F(PlayerCharacterTest, InvisibilityChangesTheShaderOnlyWhenItChangesState) {
    platform::GameObject* bodyMesh = nullptr;
    // The callback gives the character a mesh whose shader can change. The controller is already
    // on the object when it runs, since it fills in the controller's Body.
    game::PlayerMainCharacterController& player = MakePlayer(Vector3(-5, 0, 0), [&](platform::GameObject& go) {
        platform::GameObject& model = platform::GameObject::Create("Model");
        model.GetTransform().SetParent(&go.GetTransform());
        platform::GameObject& body = platform::GameObject::Create("Body");
        body.GetTransform().SetParent(&model.GetTransform());
        auto& renderer = body.AddComponent<platform::SkinnedMeshRenderer>();
        renderer.SetSharedMaterial(std::make_shared<platform::Material>("Skin"));
        go.GetComponent<game::PlayerMainCharacterController>()->Body = &body;
        bodyMesh = &body;
    });
    // Looks the material up again on each call, so it also notices when the renderer has been
    // given another one.
    auto shader = [&] { return bodyMesh->GetComponent<platform::SkinnedMeshRenderer>()->materials()[0]->Shader(); };
    game::Stat& invisibility = StatOf(player, "Buff", "InvisibleGenom");
    // 0.4 still counts as visible, so this goes from visible to visible and must leave the mesh's
    // first shader alone.
    invisibility.SetCurrentValueRaw(0.4f, true);
    EXPECT_EQ(shader(), "Skin") << "losing the invisibility while visible changes no shader";
    invisibility.SetCurrentValueRaw(1, true);
    EXPECT_EQ(shader(), "Invisible");
    EXPECT_TRUE(game::PlayerMainCharacterController::IsInvisible());
    invisibility.SetCurrentValueRaw(0, true);
    // Becoming visible again ends in Standard and not in the Skin it began with, which is why the
    // first check can tell "nothing changed" from "turned visible".
    EXPECT_EQ(shader(), "Standard");
    EXPECT_FALSE(game::PlayerMainCharacterController::IsInvisible());
}

// A location scene carries its own player object; the character of the first
// scene stays and re-applies its stats, and the newcomer destroys itself.
TEST_F(PlayerCharacterTest, OneCharacterAcrossSceneLoads) {
    game::PlayerMainCharacterController& first = MakePlayer();
    bool built = false;
    // A weak reference, so the test can ask whether the newcomer is gone without touching a
    // destroyed object.
    platform::WeakRef<game::PlayerMainCharacterController> second;
    platform::SceneManager::RegisterBuilder("Forest", 91, [&](platform::Scene&) {
        second = &MakePlayer(Vector3(5, 0, 5), {}, false);
        built = true;
    });
    game::PlayerMovementController& movement = MovementOf(first);
    // A spotter and the sneaking give the load something to reset; the checks after it expect no
    // spotters and an idle, upright character.
    first.AddSpotter(EnemyAI("Zombie"));
    movement.ToggleSneak();
    // The speed changes without its event: the load applies it.
    StatOf(first, "Combat", "Speed").SetCurrentValueRaw(200, false);
    // Still 1, so the 2 found after the load (200 / 100) can only have come from the load.
    ASSERT_FLOAT_EQ(movement.speedMultiplier, 1);

    platform::SceneManager::LoadScene("Forest");
    // The load needs frames to finish, so the engine runs until the new scene is the active one.
    ASSERT_TRUE(engine.RunUntil([] { return platform::SceneManager::GetActiveScene().name == "Forest"; }, 10));
    Step(2);
    // Checked before the newcomer: had the builder not run, the weak reference would be empty as
    // well and the next check would prove nothing.
    ASSERT_TRUE(built);
    EXPECT_FALSE(second) << "the newcomer destroyed itself";
    const auto characters = platform::FindObjectsOfType<game::PlayerMainCharacterController>(true);
    ASSERT_EQ(characters.size(), 1u);
    // Compares addresses: it has to be the first character that survived, not just any single one.
    EXPECT_EQ(characters[0], &first);
    EXPECT_EQ(game::PlayerMainCharacterController::Instance(), &first);
    EXPECT_EQ(game::PlayerMovementController::Instance(), &movement);
    EXPECT_FLOAT_EQ(movement.speedMultiplier, 2);
    EXPECT_FALSE(movement.IsSneaking());
    EXPECT_EQ(first.HuntingCount(), 0);
    EXPECT_EQ(movement.State(), CharacterState::Idle);
}

} // namespace
} // namespace playertest
