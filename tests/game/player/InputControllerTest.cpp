// The attack and use actions turned into the character's attack and
// interaction while they are held.

#include <gtest/gtest.h>

#include "game/player/InputController.h"
#include "platform/input/InputActionAsset.h"
#include "tests/game/player/PlayerWorld.h"

namespace playertest {
namespace {

// Drives an InputController by raising the phases of the "Gameplay" actions directly, with no key
// press simulated, and reads the effect on a real character. A started phase adds a held entry,
// frames retry it, and a canceled phase removes it. The fixture and the controller reach the same
// action objects through the shared asset, which is why raising a phase in a test arrives at the
// controller's handlers. References are set before Inject, and Inject runs before Subscribe.
class InputControllerTest : public PlayerWorld {
protected:
    InputControllerTest() : player(MakePlayer()) {
        // Set before Inject, which reads the references and the asset list; the log test below
        // shows what it sees without them.
        input.attackReference = {"Gameplay", "PlayerInput/Attack"};
        input.triggerReference = {"Gameplay", "PlayerInput/Interaction"};
        input.assets = {"Gameplay"};
        input.Inject();
        input.Subscribe();
    }
    // The asset's actions are shared beyond this fixture, so handlers left on them could be called
    // after the test that added them.
    ~InputControllerTest() override { input.Unsubscribe(); }

    // Calls the handlers of one phase with a blank context, so a test decides exactly in which
    // frame a press or release lands.
    static void Raise(platform::Event<platform::CallbackContext&>& phase) {
        platform::CallbackContext context;
        phase(context);
    }
    platform::InputAction& Action(const char* path) {
        // The result is dereferenced at once, so path has to name an action that exists in the
        // asset.
        return *platform::InputActionAsset::LoadFromSettings("Gameplay").FindAction(path, true);
    }

    // Declared before input, so the character already exists when the controller is created.
    game::PlayerMainCharacterController& player;
    game::InputController& input = platform::GameObject::Create("Input").AddComponent<game::InputController>();
};

TEST_F(InputControllerTest, AnAttackPressedAndReleasedInOneFrameStillSendsTheRelease) {
    platform::InputAction& attack = Action("PlayerInput/Attack");
    EXPECT_TRUE(attack.Enabled()) << "the injection enabled the asset";
    // No frame runs between the press and the release below, so the flag is turned on by hand;
    // otherwise the final false could simply be the value it started with.
    player.TryAttack(true, true, true);
    Raise(attack.started);
    EXPECT_EQ(input.HeldCount(), 1u);
    Raise(attack.canceled);
    EXPECT_EQ(input.HeldCount(), 0u);
    EXPECT_FALSE(player.AttackHeld()) << "the release decides with the flag off";

    // Held across frames the decision is retried every frame with the flag on.
    Raise(attack.started);
    Step();
    EXPECT_TRUE(player.AttackHeld());
    Step();
    EXPECT_TRUE(player.AttackHeld());
    Raise(attack.canceled);
    EXPECT_FALSE(player.AttackHeld());
    // One more frame shows that no held entry is left to turn the flag on again.
    Step();
    EXPECT_FALSE(player.AttackHeld());
}

TEST_F(InputControllerTest, UseWaitsForTheStickToComeBackToItsDeadZone) {
    platform::InputAction& use = Action("PlayerInput/Interaction");
    Hold(1, 0);
    Step(2);
    // Makes sure the stick really counts as active, or the refusal below would prove nothing.
    ASSERT_TRUE(MovementOf(player).IsStickActive());
    Raise(use.started);
    Step();
    EXPECT_FALSE(player.InteractionFlag()) << "not while the stick moves the character";
    Hold(0, 0);
    // The held use is tried again frame by frame, and two frames leave room for the stick's return
    // to be noticed first.
    Step();
    Step();
    EXPECT_TRUE(player.InteractionFlag()) << "the held use starts once the stick is back";
    Raise(use.canceled);
    EXPECT_EQ(input.HeldCount(), 0u);
}

TEST_F(InputControllerTest, TheInjectionLogsWhatItWasGiven) {
    game::InputController& bare = platform::GameObject::Create("BareInput").AddComponent<game::InputController>();
    bare.Inject();
    EXPECT_TRUE(log.Contains("[INPUTDBG] InputController.Inject assets=0 attackRef=False triggerRef=False"));
    // This line comes from the fixture's own Inject in the constructor; the one above comes from
    // bare.
    EXPECT_TRUE(log.Contains("[INPUTDBG] InputController.Inject assets=1 attackRef=True triggerRef=True"));
    bare.Subscribe();
    // The fixture's controller hears this press too, as the action is shared, so the check looks
    // at bare's count alone.
    Raise(Action("PlayerInput/Attack").started);
    EXPECT_EQ(bare.HeldCount(), 0u) << "no reference, no handler";
    bare.Unsubscribe();
}

// The shipped "Gameplay" asset: two maps, ten actions (five of them the skill
// bar's keys) and their bindings.
TEST_F(InputControllerTest, TheGameplayAssetHoldsTheTwoMapsAndTheirActions) {
    struct Case {
        const char* path;
        platform::InputActionType type;
        std::vector<std::string> bindings;  // composite parts as "up=<Keyboard>/w"
    };
    using platform::InputActionType;
    const Case cases[] = {
        {"PlayerInput/MoveDirection", InputActionType::Value,
         {"WASD:up=<Keyboard>/w,down=<Keyboard>/s,left=<Keyboard>/a,right=<Keyboard>/d", "<Gamepad>/leftStick"}},
        {"PlayerInput/FastUsage", InputActionType::Button, {"<Keyboard>/1"}},
        {"PlayerInput/Skill2", InputActionType::Button, {"<Keyboard>/2"}},
        {"PlayerInput/Skill3", InputActionType::Button, {"<Keyboard>/3"}},
        {"PlayerInput/Skill4", InputActionType::Button, {"<Keyboard>/4"}},
        {"PlayerInput/Skill5", InputActionType::Button, {"<Keyboard>/5"}},
        {"PlayerInput/Skill6", InputActionType::Button, {"<Keyboard>/6"}},
        {"PlayerInput/Interaction", InputActionType::Button, {"<Keyboard>/e"}},
        {"PlayerInput/Attack", InputActionType::Button, {"<Keyboard>/space"}},
        {"UserInterfaceInput/Backpress", InputActionType::Button, {"<Keyboard>/escape"}},
    };
    const platform::InputActionAsset& asset = platform::InputActionAsset::LoadFromSettings("Gameplay");
    ASSERT_EQ(asset.Maps().size(), 2u);
    std::size_t actions = 0;
    for (const auto& map : asset.Maps()) actions += map->Actions().size();
    // Together with the lookups below this fixes the exact set: ten different paths are found and
    // there are ten actions in all, so an extra action fails here.
    EXPECT_EQ(actions, std::size(cases));
    // An absent control becomes an empty text, so an incomplete composite shows up as a readable
    // mismatch such as "up=,down=".
    auto part = [](const std::optional<platform::InputControl>& control) { return control ? control->path : std::string(); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const platform::InputAction* action = asset.FindAction(c.path);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->Type(), c.type);
        std::vector<std::string> bindings;
        // A composite is flattened into one text of its name and four parts, any other binding is
        // its path. The vectors are compared whole, so the order of bindings counts as well.
        for (const platform::InputBinding& b : action->Bindings())
            bindings.push_back(b.isComposite ? b.name + ":up=" + part(b.up) + ",down=" + part(b.down) +
                                                   ",left=" + part(b.left) + ",right=" + part(b.right)
                                             : b.path);
        EXPECT_EQ(bindings, c.bindings);
    }
    EXPECT_TRUE(asset.FindAction("PlayerInput/MoveDirection")->initialStateCheck);
}

} // namespace
} // namespace playertest
