// Input actions: phases for buttons and values, the stick's dead zone, the
// initial-state check, enabling maps, the shipped "Gameplay" asset, and actions
// destroyed by their own callbacks.

#include <cstdio>

#include "platform/input/InputActionAsset.h"
#include "platform/input/InputActionReference.h"
#include "platform/input/InputScript.h"
#include "platform/input/OnScreenControls.h"
#include "platform/runtime/Errors.h"
#include "tests/platform/engine/TestWorld.h"

namespace platform::testing {

namespace {

// Move has a key composite and a stick, and Fire has two buttons, so tests can play bindings of
// one action against each other. Only the right stick names a dead zone; the left stick runs on
// the default one.
constexpr const char* kAsset = R"({
  "name": "Test",
  "maps": [{"name": "Player",
            "actions": [{"name": "Move", "type": "Value"}, {"name": "Fire", "type": "Button"},
                        {"name": "Look", "type": "Value"}, {"name": "Zoom", "type": "Value"}],
            "bindings": [{"name": "WASD", "path": "2DVector", "isComposite": true, "action": "Move"},
                         {"name": "up", "path": "<Keyboard>/w", "isPartOfComposite": true, "action": "Move"},
                         {"name": "down", "path": "<Keyboard>/s", "isPartOfComposite": true, "action": "Move"},
                         {"name": "left", "path": "<Keyboard>/a", "isPartOfComposite": true, "action": "Move"},
                         {"name": "right", "path": "<Keyboard>/d", "isPartOfComposite": true, "action": "Move"},
                         {"path": "<Gamepad>/leftStick", "action": "Move"},
                         {"path": "<Keyboard>/space", "action": "Fire"},
                         {"path": "<Mouse>/leftButton", "action": "Fire"},
                         {"path": "<Gamepad>/rightStick", "action": "Look", "deadZone": {"min": 0.5, "max": 1}},
                         {"path": "<Mouse>/scroll/y", "action": "Zoom"}]}]})";

// Reads every action as a Vector2, so buttons and the wheel show their value in x with y at 0.
// Three fixed decimals let the expected callbacks be compared as plain text.
std::string Describe(const char* what, const CallbackContext& context) {
    Vector2 v = context.ReadValue<Vector2>();
    char text[64];
    std::snprintf(text, sizeof text, "%s(%.3f,%.3f)", what, static_cast<double>(v.x), static_cast<double>(v.y));
    return text;
}

// Members are destroyed in reverse order, so the connections go before the asset whose actions
// they are attached to.
class Actions : public TestWorld {
protected:
    std::unique_ptr<InputActionAsset> asset = InputActionAsset::FromJson(kAsset);
    std::vector<std::vector<std::string>> frames;  // callbacks per frame
    std::vector<Connection> connections;

    // The handlers capture this fixture and write into its frame lists, so their order within a
    // frame is recorded across all watched actions.
    void Watch(InputAction& action) {
        connections.push_back(action.started.Connect([this](CallbackContext& c) { Note(Describe("started", c)); }));
        connections.push_back(action.performed.Connect([this](CallbackContext& c) { Note(Describe("performed", c)); }));
        connections.push_back(action.canceled.Connect([this](CallbackContext& c) { Note(Describe("canceled", c)); }));
    }
    // Writes to the latest frame's list, so a callback may arrive only after Run has added one;
    // back() on an empty list is undefined.
    void Note(std::string text) { frames.back().push_back(std::move(text)); }
    // Runs the frames, collecting each one's callbacks.
    void Run(int count) {
        for (int i = 0; i < count; ++i) {
            // The list is added before the step so that the step's callbacks land in it. A quiet
            // frame leaves an empty list, which the tests compare too.
            frames.emplace_back();
            Step();
        }
    }
    // Passing true makes an unknown name throw instead of giving a null pointer to dereference.
    InputAction& Action(const char* name) { return *asset->FindAction(name, true); }
};

// The script is a function so that it is built inside the running test, not when the table is set
// up. The number of expected frames also decides how many are run.
struct PhaseCase {
    const char* name;
    const char* action;
    std::function<InputScript()> script;
    std::vector<std::vector<std::string>> frames;
};

// Adds only the parameter interface, because the fixture already derives from a test class and
// TestWithParam would bring in a second one.
class ActionPhases : public Actions, public ::testing::WithParamInterface<PhaseCase> {};

}  // namespace

TEST_P(ActionPhases, FollowPressHoldAndRelease) {
    const PhaseCase& c = GetParam();
    InputAction& action = Action(c.action);
    Watch(action);
    // The handlers are attached before enabling and the script starts after it, so the first press
    // finds the action listening.
    action.Enable();
    c.script().Play();
    Run(static_cast<int>(c.frames.size()));
    EXPECT_EQ(frames, c.frames);
}

// Empty lists at the end of a row check that nothing more fires. In the button hold row, Wait(3)
// puts the release in the fourth frame. In the wheel row, the first turn is canceled at the start
// of the second frame, before the new turn starts the action again.
INSTANTIATE_TEST_SUITE_P(
    Cases, ActionPhases,
    ::testing::Values(
        PhaseCase{"ButtonPressHoldRelease", "Fire",
                  [] { return InputScript().Press(KeyCode::Space).Wait(3).Release(KeyCode::Space); },
                  {{"started(1.000,0.000)", "performed(1.000,0.000)"}, {}, {}, {"canceled(0.000,0.000)"}, {}}},
        PhaseCase{"ButtonTapInOneFrame", "Fire",
                  [] { return InputScript().Press(KeyCode::Space).Release(KeyCode::Space); },
                  {{"started(1.000,0.000)", "performed(1.000,0.000)", "canceled(0.000,0.000)"}, {}}},
        PhaseCase{"SecondBindingHeldKeepsItPressed", "Fire",
                  [] {
                      // Releasing Space in the second frame fires nothing because the mouse button
                      // still holds the action. Only the mouse release in the third frame cancels
                      // it.
                      return InputScript().Press(KeyCode::Space).MouseDown(0, {}).Wait(1).Release(KeyCode::Space).Wait(1).MouseUp(0, {});
                  },
                  {{"started(1.000,0.000)", "performed(1.000,0.000)"}, {}, {"canceled(0.000,0.000)"}}},
        PhaseCase{"ValueFromTheComposite", "Move",
                  [] {
                      // W and D together give a diagonal scaled to length 1, hence 0.707 on each
                      // axis. The two releases share a frame but count one after the other: first
                      // D alone gives (1, 0), then nothing is held and the action is canceled.
                      return InputScript().Press(KeyCode::W).Wait(2).Press(KeyCode::D).Wait(1).Release(KeyCode::W).Release(KeyCode::D);
                  },
                  {{"started(0.000,1.000)", "performed(0.000,1.000)"},
                   {},
                   {"performed(0.707,0.707)"},
                   {"performed(1.000,0.000)", "canceled(0.000,0.000)"}}},
        PhaseCase{"StickThroughItsDeadZone", "Move",
                  [] {
                      // The default dead zone starts at 0.125 and ends 0.8 further out, so 0.525
                      // reads as 0.4 / 0.8 = 0.5 and -2 is held to -1. The last position has
                      // length 0.07, which is inside again and cancels.
                      return InputScript()
                          .SetControl("<Gamepad>/leftStick", {0.1f, 0})  // inside: nothing
                          .Wait(1)
                          .SetControl("<Gamepad>/leftStick", {0.525f, 0})  // (0.525 - 0.125) / 0.8
                          .Wait(1)
                          .SetControl("<Gamepad>/leftStick", {0, -2})  // past the outer edge
                          .Wait(1)
                          .SetControl("<Gamepad>/leftStick", {0.05f, 0.05f});
                  },
                  {{},
                   {"started(0.500,0.000)", "performed(0.500,0.000)"},
                   {"performed(0.000,-1.000)"},
                   {"canceled(0.000,0.000)"}}},
        PhaseCase{"ExplicitDeadZone", "Look",
                  [] {
                      // With the zone from 0.5 to 1, a tilt of 0.4 is ignored although the default
                      // zone would let it through, and 0.75 reads as 0.25 / 0.5 = 0.5.
                      return InputScript()
                          .SetControl("<Gamepad>/rightStick", {0.4f, 0})
                          .Wait(1)
                          .SetControl("<Gamepad>/rightStick", {0, 0.75f});
                  },
                  {{}, {"started(0.000,0.500)", "performed(0.000,0.500)"}}},
        // The wheel's turn lasts the frame it arrived in.
        PhaseCase{"WheelNotchesForOneFrameEach", "Zoom",
                  [] { return InputScript().Scroll({0, 1}).Wait(1).Scroll({0, -2}); },
                  {{"started(1.000,0.000)", "performed(1.000,0.000)"},
                   {"canceled(0.000,0.000)", "started(-2.000,0.000)", "performed(-2.000,0.000)"},
                   {"canceled(0.000,0.000)"},
                   {}}}),
    [](const ::testing::TestParamInfo<PhaseCase>& param) { return std::string(param.param.name); });

TEST_F(Actions, OnScreenStickFeedsTheGamepadStickAndZeroAtDragEnd) {
    InputAction& move = Action("Player/Move");
    Watch(move);
    move.Enable();
    auto& stick = GameObject::Create("Stick").AddComponent<OnScreenStick>();
    stick.movementRange = 100;
    stick.BeginDrag({500, 300});
    // The drag moves 100 up from where it began, the whole movement range, so the stick reads (0,
    // 1). Only the distance from the starting point counts, not the screen position.
    stick.Drag({500, 400});
    Run(1);
    EXPECT_EQ(frames.back(), (std::vector<std::string>{"started(0.000,1.000)", "performed(0.000,1.000)"}));
    EXPECT_EQ(move.ReadValue<Vector2>(), Vector2(0, 1));
    // Ending the drag puts the stick back to zero, and the action is canceled in the next frame
    // that runs.
    stick.EndDrag();
    Run(1);
    EXPECT_EQ(frames.back(), std::vector<std::string>{"canceled(0.000,0.000)"});
}

TEST_F(Actions, InitialStateCheckSeesAHeldValueButNotAHeldButton) {
    // Both keys go down in a frame that runs before the actions are enabled, so neither action
    // sees the press itself.
    InputScript().Press(KeyCode::D).Press(KeyCode::Space).Play();
    Step();
    Watch(Action("Move"));
    Watch(Action("Fire"));
    asset->Enable();
    EXPECT_EQ(Action("Move").Phase(), InputActionPhase::Waiting) << "checked in the next input phase";
    // In the first frame Move picks up the held D, while Fire ignores the held Space. Fire starts
    // only in the third frame, after a release and a fresh press. Move adds nothing later, since
    // its value stays the same.
    InputScript().Wait(1).Release(KeyCode::Space).Wait(1).Press(KeyCode::Space).Play();
    Run(3);
    EXPECT_EQ(frames, (std::vector<std::vector<std::string>>{
                          {"started(1.000,0.000)", "performed(1.000,0.000)"},
                          {},
                          {"started(1.000,0.000)", "performed(1.000,0.000)"}}));
}

TEST_F(Actions, DisablingAMapStopsItsCallbacksAndCancelsWhatIsInProgress) {
    InputActionMap& map = *asset->FindActionMap("Player", true);
    Watch(Action("Fire"));
    map.Enable();
    EXPECT_TRUE(map.Enabled());
    InputScript().Press(KeyCode::Space).Play();
    Run(1);
    // Disable cancels at once, without waiting for a frame, so the callback lands in the list of
    // the frame already run.
    map.Disable();
    EXPECT_EQ(frames.back().back(), "canceled(0.000,0.000)");
    EXPECT_FALSE(map.Enabled());
    InputScript().Release(KeyCode::Space).Wait(1).Press(KeyCode::Space).Play();
    // Space is released and pressed again in these two frames, and the disabled map must stay
    // silent for both.
    Run(2);
    EXPECT_TRUE(frames[1].empty() && frames[2].empty());
}

TEST_F(Actions, AssetDestroyedByItsOwnCallbackIsNeverReachedAgain) {
    asset->Enable();
    // Fire's performed destroys the whole asset, Move included, in the middle
    // of the input phase's walk.
    connections.push_back(Action("Fire").performed.Connect([this](CallbackContext&) { asset.reset(); }));
    // W goes down in the same frame as Space, so the input phase still has a key for Move to deal
    // with after the asset is gone. The release in the next frame does the same for Fire.
    InputScript().Press(KeyCode::Space).Press(KeyCode::W).Wait(1).Release(KeyCode::Space).Play();
    Step(3);
    EXPECT_EQ(asset, nullptr);
}

TEST_F(Actions, FindActionByPathNameOrId) {
    // Pointers are compared: the bare name and the name with its map must lead to the same action
    // object.
    EXPECT_EQ(asset->FindAction("Player/Fire"), asset->FindAction("Fire"));
    EXPECT_EQ(asset->FindAction("Other/Fire"), nullptr);
    try {
        // Without the second argument an unknown action gives null, as above; with true it throws
        // and names both the action and the asset.
        asset->FindAction("Jump", true);
        FAIL();
    } catch (const ArgumentError& error) {
        EXPECT_STREQ(error.what(), "No action 'Jump' in asset 'Test'");
    }
}

TEST_F(Actions, TheShippedGameplayAssetHasItsMapsAndActions) {
    InputActionAsset& gameplay = InputActionAsset::LoadFromSettings("Gameplay");
    // The addresses must match: both calls give the same asset, so an action enabled through one
    // is enabled for the other.
    EXPECT_EQ(&gameplay, &InputActionAsset::LoadFromSettings("Gameplay")) << "loaded once";
    for (const char* path : {"PlayerInput/MoveDirection", "PlayerInput/FastUsage", "PlayerInput/Interaction",
                             "PlayerInput/Attack", "UserInterfaceInput/Backpress"})
        EXPECT_NE(gameplay.FindAction(path), nullptr) << path;
    InputAction& move = *gameplay.FindAction("PlayerInput/MoveDirection");
    // ASSERT ends the test here if the bindings are missing, before the next line indexes them.
    ASSERT_EQ(move.Bindings().size(), 2u);
    EXPECT_EQ(move.Bindings()[0].name, "WASD");
    EXPECT_EQ(move.Type(), InputActionType::Value);
    const InputActionReference reference{"Gameplay", "UserInterfaceInput/Backpress"};
    // A reference holds only the asset's name and the action's path, and it must resolve to the
    // very action that a direct search finds.
    EXPECT_EQ(reference.Action(), gameplay.FindAction("Backpress"));
    auto& back = *gameplay.FindAction("Backpress");
    back.Enable();
    InputScript().Back().Play();
    Step();
    EXPECT_TRUE(back.WasPressedThisFrame());
    EXPECT_TRUE(back.IsPressed());
}

namespace {
// The message is only the part of the error text that has to appear, so the wording around it can
// change without breaking the row.
struct BadAsset {
    const char* name;
    const char* json;
    const char* message;
};
class AssetErrors : public ::testing::TestWithParam<BadAsset> {};
}  // namespace

TEST_P(AssetErrors, NameWhatIsWrong) {
    try {
        InputActionAsset::FromJson(GetParam().json);
        // Reaching this line means the bad asset was accepted. An error of a type other than
        // FormatError is not caught here and fails the test as well.
        FAIL() << "read without an error";
    } catch (const FormatError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos) << error.what();
    }
}

// Each message says where the fault lies: an action as map/action, a binding by its index from 0.
// A missing 'maps' gets the same message as one that is not an array.
INSTANTIATE_TEST_SUITE_P(
    Cases, AssetErrors,
    ::testing::Values(
        BadAsset{"NoMaps", R"({"name": "X"})", "'maps' must be an array"},
        BadAsset{"BadType", R"({"maps": [{"name": "M", "actions": [{"name": "A", "type": "Toggle"}]}]})",
                 "action 'M/A': 'type' must be Value, Button or PassThrough, not 'Toggle'"},
        BadAsset{"BindingToNoAction",
                 R"({"maps": [{"name": "M", "actions": [], "bindings": [{"path": "<Keyboard>/w", "action": "Go"}]}]})",
                 "map 'M' binding 0: no action 'Go' in the map"},
        BadAsset{"UnknownKey",
                 R"({"maps": [{"name": "M", "actions": [{"name": "A", "type": "Button"}],
                     "bindings": [{"path": "<Keyboard>/banana", "action": "A"}]}]})",
                 "no keyboard control '<Keyboard>/banana'"},
        BadAsset{"PartWithoutComposite",
                 R"({"maps": [{"name": "M", "actions": [{"name": "A", "type": "Value"}],
                     "bindings": [{"name": "up", "path": "<Keyboard>/w", "isPartOfComposite": true, "action": "A"}]}]})",
                 "a composite part without its composite"}),
    [](const ::testing::TestParamInfo<BadAsset>& param) { return std::string(param.param.name); });

}  // namespace platform::testing
