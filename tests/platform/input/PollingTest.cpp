// Polling: when downs and ups are seen, the axes, the mouse and touches.

#include <tuple>

#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/runtime/Errors.h"
#include "tests/platform/engine/TestWorld.h"

namespace platform::testing {

namespace {

// What Update saw of one key, frame by frame: held, down, up.
using Seen = std::tuple<bool, bool, bool>;

class KeyWatcher : public Behaviour {
    HF_TYPE_BODY(KeyWatcher)
public:
    KeyCode key = KeyCode::W;
    std::vector<Seen> frames;
    void Update() override {
        frames.emplace_back(Input::GetKey(key), Input::GetKeyDown(key), Input::GetKeyUp(key));
    }
};
HF_TYPE(KeyWatcher, "Tests.Input.KeyWatcher", HF_BASES(Behaviour))

struct KeyCase {
    const char* name;
    KeyCode key;
    std::function<InputScript()> script;
    std::vector<Seen> frames;
};

class KeyFrames : public TestWorld, public ::testing::WithParamInterface<KeyCase> {};

constexpr Seen kIdle{false, false, false};
constexpr Seen kDown{true, true, false};
constexpr Seen kHeld{true, false, false};
constexpr Seen kUp{false, false, true};

}  // namespace

TEST_P(KeyFrames, DownAndUpHoldForExactlyTheFrameTheyArrivedIn) {
    const KeyCase& c = GetParam();
    auto& watcher = GameObject::Create("Watcher").AddComponent<KeyWatcher>();
    watcher.key = c.key;
    Step();  // the watcher starts
    watcher.frames.clear();
    c.script().Play();
    Step(static_cast<int>(c.frames.size()));
    EXPECT_EQ(watcher.frames, c.frames);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeyFrames,
    ::testing::Values(
        KeyCase{"PressHoldRelease", KeyCode::W,
                [] { return InputScript().Press(KeyCode::W).Wait(2).Release(KeyCode::W); },
                {kDown, kHeld, kUp, kIdle}},
        KeyCase{"PressAndReleaseInOneFrame", KeyCode::W,
                [] { return InputScript().Press(KeyCode::W).Release(KeyCode::W); },
                {{false, true, true}, kIdle}},
        KeyCase{"RepeatedDownIsNotANewPress", KeyCode::W,
                [] { return InputScript().Press(KeyCode::W).Wait(1).Press(KeyCode::W); }, {kDown, kHeld, kHeld}},
        KeyCase{"BackIsEscape", KeyCode::Escape, [] { return InputScript().Back(); }, {kDown, kUp, kIdle}},
        KeyCase{"OtherKeysDoNotCount", KeyCode::W, [] { return InputScript().Tap(KeyCode::S); }, {kIdle, kIdle}},
        KeyCase{"TouchIsMouseButtonZero", KeyCode::Mouse0,
                [] { return InputScript().TouchBegin(3, {10, 20}).Wait(1).TouchMove(3, {15, 20}).Wait(1).TouchEnd(3, {15, 20}); },
                {kDown, kHeld, kUp, kIdle}}),
    [](const ::testing::TestParamInfo<KeyCase>& param) { return std::string(param.param.name); });

namespace {
struct AxisCase {
    std::vector<KeyCode> held;
    float horizontal;
    float vertical;
};
class Axes : public TestWorld, public ::testing::WithParamInterface<AxisCase> {};
}  // namespace

TEST_P(Axes, ComeFromArrowsAndWasd) {
    InputScript script;
    for (KeyCode key : GetParam().held) script.Press(key);
    script.Play();
    Step();
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), GetParam().horizontal);
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), GetParam().vertical);
    EXPECT_EQ(Input::GetAxis("Horizontal"), GetParam().horizontal);
}

INSTANTIATE_TEST_SUITE_P(Table, Axes,
                         ::testing::Values(AxisCase{{}, 0, 0}, AxisCase{{KeyCode::D}, 1, 0},
                                           AxisCase{{KeyCode::LeftArrow}, -1, 0},
                                           AxisCase{{KeyCode::A, KeyCode::RightArrow}, 0, 0},
                                           AxisCase{{KeyCode::W, KeyCode::UpArrow}, 0, 1},
                                           AxisCase{{KeyCode::S, KeyCode::D}, 1, -1},
                                           AxisCase{{KeyCode::DownArrow, KeyCode::Space}, 0, -1}));

class Polling : public TestWorld {};

TEST_F(Polling, UnknownAxisNamesItself) {
    try {
        Input::GetAxisRaw("Mouse Wheel");
        FAIL();
    } catch (const ArgumentError& error) {
        EXPECT_STREQ(error.what(), "Input axis 'Mouse Wheel' is not set up");
    }
}

TEST_F(Polling, TouchesReportTheirPhaseForTheFrame) {
    InputScript()
        .TouchBegin(1, {100, 200})
        .Wait(1)
        .TouchBegin(2, {300, 400})
        .TouchMove(1, {110, 190})
        .Wait(1)
        .TouchEnd(1, {110, 190})
        .Play();
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::mousePosition(), Vector3(100, 200, 0));
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, -10));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    EXPECT_EQ(Input::mousePosition(), Vector3(110, 190, 0)) << "only the first touch moves the mouse";
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
    EXPECT_THROW(Input::GetTouch(1), ArgumentError);
}

TEST_F(Polling, MouseButtonsAndText) {
    InputScript().MouseDown(1, {5, 6}).Type("ok").Wait(1).MouseUp(1, {7, 8}).Play();
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::inputString(), "ok");
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    EXPECT_EQ(Input::mousePosition(), Vector3(7, 8, 0));
    EXPECT_EQ(Input::inputString(), "");
}

TEST_F(Polling, TheWheelAddsUpWithinAFrameAndEndsWithIt) {
    InputScript().Scroll({0, 1}).Scroll({1, 0.5f}).Play();
    Step();
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(1, 1.5f));
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 1.5f);
    Step();
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 0));
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0);
}

}  // namespace platform::testing
