// Reading controllers: the shipped form, and a clear error for each mistake.

#include "platform/animation/AnimatorController.h"
#include "platform/runtime/Errors.h"
#include "tests/platform/animation/AnimationWorld.h"

namespace platform::testing {

TEST_F(AnimationWorld, ControllerLoadsAsAnAssetWithItsStatesAndTransitions) {
    AnimatorController& c = Zombie();
    // Compares addresses, so a second load must return the object already loaded and not an equal
    // copy.
    EXPECT_EQ(Resources::Load<AnimatorController>("Animators/Zombie"), &c) << "one object per path";
    ASSERT_EQ(c.States().size(), 4u);
    // DefaultState and the Find methods give indices into these lists, and the Find methods take a
    // name's hash rather than the name.
    EXPECT_EQ(c.States()[c.DefaultState()].name, "Idle");
    EXPECT_EQ(c.AnyStateTransitionCount(), 1);
    EXPECT_EQ(c.States()[c.FindState(Animator::StringToHash("Attack"))].clip->events.size(), 1u);
    EXPECT_EQ(c.Parameters()[c.FindParameter(Animator::StringToHash("Variant"))].defaultInt, 2);
    EXPECT_EQ(Resources::Load<AnimationClip>("Animators/Swing")->length, 0.5f);
}

TEST(AnimatorHash, IsStableFnv1a) {
    // The empty string leaves the FNV-1a starting value untouched. It is too large for a signed
    // int, so the cast turns 2166136261 into -2128831035.
    EXPECT_EQ(Animator::StringToHash(""), static_cast<int>(2166136261u));
    EXPECT_EQ(Animator::StringToHash("a"), static_cast<int>(0xe40c292cu));
    // An AnimatorId must carry the same hash as a direct call, or lookups by the two would
    // disagree.
    EXPECT_EQ(AnimatorId("Speed").hash, Animator::StringToHash("Speed"));
}

namespace {
// One faulty controller: `name` becomes part of the test's name, so it must be unique and made of
// letters and digits, and `message` is a piece of the expected error text.
struct BadController {
    const char* name;
    const char* json;
    const char* message;
};
class ControllerErrors : public ::testing::TestWithParam<BadController> {};
}  // namespace

TEST_P(ControllerErrors, NameWhatIsWrong) {
    // Passes only if reading throws a FormatError. Reading without an error reaches FAIL, and an
    // exception of another type is not caught here, so googletest reports it as a failure.
    try {
        AnimatorController::FromJson(GetParam().json);
        FAIL() << "read without an error";
    } catch (const FormatError& error) {
        // Looks for a fragment, so the error may say more around it; on a mismatch the full text
        // is printed.
        EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos) << error.what();
    }
}

// Each JSON text is meant to trip one check, so the rest of it has to stay valid or another error
// could come first. For example, the last case puts an event at time 2 in a clip of length 1, and
// AlwaysTrue has a transition with neither condition nor exit time. The lambda at the end names
// each test after its case, so a failure shows which mistake was misreported.
INSTANTIATE_TEST_SUITE_P(
    Cases, ControllerErrors,
    ::testing::Values(
        BadController{"NotJson", "{", "parse"},
        BadController{"NoStates", R"({"states": []})", "'states' must be a non-empty array"},
        BadController{"UnknownField", R"({"states": [{"name": "A", "colour": 1}]})", "state: unknown field 'colour'"},
        BadController{"DuplicateState", R"({"states": [{"name": "A"}, {"name": "A"}]})", "duplicate state 'A'"},
        BadController{"BadParameterType", R"({"parameters": [{"name": "P", "type": "Vector"}], "states": [{"name": "A"}]})",
                      "parameter 'P': 'type' must be Float, Int, Bool or Trigger"},
        BadController{"TransitionToNowhere",
                      R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "exitTime": 1}]})",
                      "transition 0: 'to' names no state: 'B'"},
        BadController{"ConditionOnUnknownParameter",
                      R"({"states": [{"name": "A"}], "transitions": [{"from": "Any", "to": "A",
                          "conditions": [{"parameter": "Go", "mode": "If"}]}]})",
                      "condition names no parameter: 'Go'"},
        BadController{"ModeDoesNotSuit",
                      R"({"parameters": [{"name": "F", "type": "Float"}], "states": [{"name": "A"}],
                          "transitions": [{"from": "Any", "to": "A", "conditions": [{"parameter": "F", "mode": "If"}]}]})",
                      "mode does not suit parameter 'F'"},
        BadController{"AlwaysTrue", R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A"}]})",
                      "needs a condition or an exit time"},
        BadController{"EventAfterTheEnd",
                      R"({"states": [{"name": "A", "clip": {"length": 1, "events": [{"time": 2, "function": "F"}]}}]})",
                      "state 'A': event 'F' lies after the clip's end"}),
    [](const ::testing::TestParamInfo<BadController>& param) { return std::string(param.param.name); });

}  // namespace platform::testing
