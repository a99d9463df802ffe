// Input scripts read from their file form and played: what each step does
// frame by frame, and how bad lines and failed steps are reported.

#include <cmath>
#include <fstream>
#include <tuple>

#include "platform/engine/Camera.h"
#include "platform/input/Input.h"
#include "platform/input/InputAction.h"
#include "platform/input/InputActionAsset.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputSystem.h"
#include "platform/runtime/Errors.h"
#include "tests/platform/engine/TestWorld.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace platform::testing {

namespace {

// What one frame's Update saw of the pointer: touch count, phase and position
// of the first touch, and Mouse0 held.
struct PointerSeen {
    int touches = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    bool mouse0 = false;
};

class PointerWatcher : public Behaviour {
    HF_TYPE_BODY(PointerWatcher)
public:
    std::vector<PointerSeen> frames;
    void Update() override {
        PointerSeen seen;
        seen.touches = Input::touchCount();
        if (seen.touches > 0) {
            seen.phase = Input::GetTouch(0).phase;
            seen.position = Input::GetTouch(0).position;
        }
        seen.mouse0 = Input::GetMouseButton(0);
        frames.push_back(seen);
    }
};
HF_TYPE(PointerWatcher, "Tests.Input.PointerWatcher", HF_BASES(Behaviour))

class ScriptFile : public TestWorld {
protected:
    PointerWatcher& Watch() {
        auto& watcher = GameObject::Create("Watcher").AddComponent<PointerWatcher>();
        Step();  // the watcher starts
        watcher.frames.clear();
        return watcher;
    }
    InputSystem& input() { return InputSystem::Current(); }
};

}  // namespace

TEST_F(ScriptFile, BadLinesAreErrorsNamingTheLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"{\"wait\": 1}\n{\"wait\": 2", "Input script 'test.jsonl' line 2: not JSON"},
        {"\n\n[1, 2]", "line 3: not a JSON object"},
        {"{\"jump\": true}", "line 1: no step (wait, key, stick, tap, drag, scroll, text, pause, waitScene, waitObject or quit)"},
        {"{\"wait\": -1}", "line 1: \"wait\" must be a whole number of frames from 0"},
        {"{\"wait\": 1.5}", "line 1: \"wait\" must be a whole number of frames from 0"},
        {"{\"key\": \"Hyper\"}", "line 1: unknown key \"Hyper\""},
        {"{\"key\": \"W\", \"frames\": 0}", "line 1: \"frames\" must be a whole number of frames from 1"},
        {"{\"tap\": [1]}", "line 1: \"tap\" must be a point [x, y]"},
        {"{\"tap\": \"\"}", "line 1: \"tap\" must be a point [x, y]"},
        {"{\"tap\": \"Ok\", \"frames\": 2}", "line 1: unknown member \"frames\""},
        {"{\"drag\": [0, 0]}", "line 1: a drag needs either \"to\" or \"by\""},
        {"{\"drag\": [0, 0], \"to\": [1, 1], \"by\": [1, 1]}", "line 1: a drag needs either \"to\" or \"by\""},
        {"{\"drag\": [0, 0], \"by\": [1, 1], \"turn\": \"left\"}", "line 1: \"turn\" must be degrees up to 3600"},
        {"{\"scroll\": 1}", "line 1: \"scroll\" must be a point [x, y]"},
        {"{\"pause\": 1}", "line 1: \"pause\" must be true or false"},
        {"{\"quit\": false}", "line 1: \"quit\" must be true"},
        {"{\"waitScene\": \"\"}", "line 1: \"waitScene\" must be a non-empty text"},
    };
    for (const Case& c : cases) {
        try {
            InputScript::FromJson(c.text, "test.jsonl");
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const FormatError& error) {
            EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << error.what();
        }
    }
}

// A script given on the command line is read only when it is a regular file
// of at most 4 MiB holding a step: a folder read as nothing, and /dev/zero
// was read until memory ran out.
TEST(ScriptFileOnDisk, OnlyABoundedFileWithAStepIsRead) {
    TemporaryFolder folder;
    const auto write = [&](const std::string& name, const std::string& text) {
        std::ofstream(folder.Path() / name, std::ios::binary) << text;
        return (folder.Path() / name).string();
    };
    const std::string steps = write("steps.play", "// walk\n{\"wait\": 2}\n");
    EXPECT_EQ(InputScript::FromFile(steps).Steps().size(), 1u);

    const struct {
        std::string path;
        std::string error;
    } cases[] = {
        {folder.Path().string(), "is not a file"},
        {"/dev/zero", "is not a file"},
        {(folder.Path() / "absent.play").string(), "is not a file"},
        {write("large.play", std::string((4u << 20) + 1, ' ')), "is larger than 4 MiB"},
        {write("empty.play", ""), "has no steps"},
        {write("comments.play", "// nothing yet\n\n"), "has no steps"},
    };
    for (const auto& c : cases) {
        try {
            (void)InputScript::FromFile(c.path);
            ADD_FAILURE() << "no error for " << c.path;
        } catch (const FormatError& error) {
            EXPECT_EQ(std::string(error.what()), "Input script '" + c.path + "' " + c.error);
        }
    }
}

TEST_F(ScriptFile, CommentsAndBlankLinesCountAsLines) {
    try {
        InputScript::FromJson("// a comment\n\n   \r\n{\"wait\": 1}\r\n{\"bad\": 1}\n", "s");
        FAIL();
    } catch (const FormatError& error) {
        EXPECT_NE(std::string(error.what()).find("line 5"), std::string::npos) << error.what();
    }
}

TEST_F(ScriptFile, ScrollTurnsTheWheelForOneFrame) {
    InputScript::FromJson("{\"scroll\": [0, -1]}").Play();
    Step();
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, -1));
    Step();
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 0));
}

TEST_F(ScriptFile, TapIsTouchZeroDownThenUpAndDrivesMouseZero) {
    auto& watcher = Watch();
    InputScript::FromJson("{\"tap\": [100, 200]}").Play();
    Step(3);
    ASSERT_EQ(watcher.frames.size(), 3u);
    EXPECT_EQ(watcher.frames[0].touches, 1);
    EXPECT_EQ(watcher.frames[0].phase, TouchPhase::Began);
    EXPECT_EQ(watcher.frames[0].position, Vector2(100, 200));
    EXPECT_TRUE(watcher.frames[0].mouse0);
    EXPECT_EQ(watcher.frames[1].phase, TouchPhase::Ended);
    EXPECT_FALSE(watcher.frames[1].mouse0);
    EXPECT_EQ(watcher.frames[2].touches, 0);
    EXPECT_FALSE(input().ScriptsRunning());
}

TEST_F(ScriptFile, DragMovesInEvenStepsThenEndsAtItsTarget) {
    auto& watcher = Watch();
    InputScript::FromJson("{\"drag\": [100, 100], \"by\": [0, 300], \"frames\": 3}").Play();
    Step(6);
    std::vector<std::tuple<TouchPhase, float>> seen;
    for (const auto& f : watcher.frames)
        if (f.touches > 0) seen.emplace_back(f.phase, f.position.y);
    const std::vector<std::tuple<TouchPhase, float>> expected{{TouchPhase::Began, 100.0f},
                                                              {TouchPhase::Moved, 200.0f},
                                                              {TouchPhase::Moved, 300.0f},
                                                              {TouchPhase::Moved, 400.0f},
                                                              {TouchPhase::Ended, 400.0f}};
    EXPECT_EQ(seen, expected);
}

TEST_F(ScriptFile, TurningDragCirclesRoundItsStartClockwiseThenEndsThere) {
    auto& watcher = Watch();
    InputScript::FromJson("{\"drag\": [100, 100], \"by\": [0, 100], \"frames\": 2, \"turn\": 180}").Play();
    Step(7);
    std::vector<std::tuple<TouchPhase, int, int>> seen;
    for (const auto& f : watcher.frames)
        if (f.touches > 0)
            seen.emplace_back(f.phase, static_cast<int>(std::lround(f.position.x)), static_cast<int>(std::lround(f.position.y)));
    // Up from the start, then a quarter turn (to the right of it) and a half turn (below it).
    const std::vector<std::tuple<TouchPhase, int, int>> expected{{TouchPhase::Began, 100, 100},
                                                                 {TouchPhase::Moved, 100, 150},
                                                                 {TouchPhase::Moved, 100, 200},
                                                                 {TouchPhase::Moved, 200, 100},
                                                                 {TouchPhase::Moved, 100, 0},
                                                                 {TouchPhase::Ended, 100, 0}};
    EXPECT_EQ(seen, expected);
}

TEST_F(ScriptFile, TapOnANamedWorldObjectGoesWhereTheMainCameraShowsIt) {
    auto& cameraObject = GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.orthographic = true;
    GameObject::Create("Crate").GetTransform().SetPosition({1, 0, 0});
    auto& watcher = Watch();
    InputScript::FromJson("{\"tap\": \"Crate\"}").Play();
    Step();
    ASSERT_EQ(watcher.frames.size(), 1u);
    const Vector3 expected = camera.WorldToScreenPoint({1, 0, 0});
    EXPECT_EQ(watcher.frames[0].position, Vector2(expected.x, expected.y));
}

// Rows of clones share a name: "Parent/Name#N" picks the N-th active one, and
// a name whose "#" is not followed by digits is an ordinary name.
TEST_F(ScriptFile, AnIndexPicksOneOfLikeNamedChildren) {
    auto& cameraObject = GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.orthographic = true;
    auto& row = GameObject::Create("Row");
    for (int i = 0; i < 4; ++i) {
        auto& slot = GameObject::Create("Slot");
        slot.GetTransform().SetParent(&row.GetTransform());
        slot.GetTransform().SetPosition({static_cast<float>(i), 0, 0});
        if (i == 1) slot.SetActive(false);
    }
    GameObject::Create("Tag#2").GetTransform().SetPosition({0, 3, 0});
    struct Case {
        const char* target;
        Vector3 at;
    };
    const Case cases[] = {
        {"Row/Slot#0", {0, 0, 0}},
        {"Row/Slot#1", {2, 0, 0}},  // the inactive second slot is skipped
        {"Row/Slot#2", {3, 0, 0}},
        {"Tag#2", {0, 3, 0}},
    };
    auto& watcher = Watch();
    for (const Case& c : cases) {
        watcher.frames.clear();
        InputScript::FromJson(std::string("{\"tap\": \"") + c.target + "\"}").Play();
        Step();
        ASSERT_EQ(watcher.frames.size(), 1u) << c.target;
        const Vector3 expected = camera.WorldToScreenPoint(c.at);
        EXPECT_EQ(watcher.frames[0].position, Vector2(expected.x, expected.y)) << c.target;
        Step(3);  // the tap ends
    }
    ExpectError("Input script 's.jsonl' line 1: no active object named 'Row/Slot#3' on the screen");
    InputScript::FromJson("{\"tap\": \"Row/Slot#3\"}", "s.jsonl").Play();
    Step();
    EXPECT_FALSE(input().ScriptsRunning());
}

TEST_F(ScriptFile, AStickHeldForThirtyFramesReadsBackThroughTheMoveAction) {
    InputAction& move = *input().Settings("Gameplay").FindAction("MoveDirection", true);
    move.Enable();
    std::vector<Vector2> values;
    InputScript::FromJson("{\"stick\": [0.6, 0.8], \"frames\": 30}").Play();
    for (int i = 0; i < 32; ++i) {
        Step();
        values.push_back(move.ReadValue<Vector2>());
    }
    for (int i = 0; i < 30; ++i) EXPECT_EQ(values[i], Vector2(0.6f, 0.8f)) << "frame " << i;
    EXPECT_EQ(values[30], Vector2(0, 0)) << "released after 30 frames";
    EXPECT_EQ(values[31], Vector2(0, 0));
}

TEST_F(ScriptFile, PauseAndResumeReachTheGameInThePhonesOrder) {
    AddProbe(GameObject::Create("Game"), record);
    Step();
    record.Clear();
    InputScript::FromJson("{\"pause\": true}\n{\"wait\": 2}\n{\"pause\": false}\n").Play();
    Step(4);
    EXPECT_EQ(record.With("("), (std::vector<std::string>{"Game.Focus(false)", "Game.Pause(true)", "Game.Pause(false)",
                                                           "Game.Focus(true)"}));
    EXPECT_FALSE(engine.Paused());
}

TEST_F(ScriptFile, WaitsHoldLaterStepsUntilMet) {
    auto& watcher = Watch();
    InputScript::FromJson("{\"waitObject\": \"Door\"}\n{\"tap\": [5, 5]}\n").Play();
    Step(3);
    for (const auto& f : watcher.frames) EXPECT_EQ(f.touches, 0);
    GameObject::Create("Door");
    watcher.frames.clear();
    Step();
    ASSERT_EQ(watcher.frames.size(), 1u);
    EXPECT_EQ(watcher.frames[0].touches, 1) << "the tap follows in the frame the wait is met";
}

TEST_F(ScriptFile, AFailedStepStopsTheScriptNamingItsLine) {
    ExpectError("Input script 's.jsonl' line 3: no active object named 'Ghost' on the screen");
    ExpectError("Input script 's.jsonl' line 1: object 'Never' did not appear within 2 frames");
    auto& watcher = Watch();
    InputScript::FromJson("{\"wait\": 1}\n\n{\"tap\": \"Ghost\"}\n{\"tap\": [1, 1]}\n", "s.jsonl").Play();
    Step(4);
    for (const auto& f : watcher.frames) EXPECT_EQ(f.touches, 0) << "nothing after the failed step";
    EXPECT_FALSE(input().ScriptsRunning());
    ASSERT_TRUE(input().ScriptError());
    EXPECT_EQ(*input().ScriptError(), "Input script 's.jsonl' line 3: no active object named 'Ghost' on the screen");

    InputScript::FromJson("{\"waitObject\": \"Never\", \"timeout\": 2}", "s.jsonl").Play();
    Step(2);
    EXPECT_TRUE(input().ScriptsRunning());
    Step();
    EXPECT_FALSE(input().ScriptsRunning());
    EXPECT_TRUE(log.Contains("line 1: object 'Never' did not appear within 2 frames"));
}

TEST_F(ScriptFile, QuitIsAskedForAndLaterStepsDoNotRun) {
    auto& watcher = Watch();
    InputScript::FromJson("{\"wait\": 1}\n{\"quit\": true}\n{\"tap\": [1, 1]}\n").Play();
    Step();
    EXPECT_FALSE(input().QuitRequested());
    Step(3);
    EXPECT_TRUE(input().QuitRequested());
    EXPECT_FALSE(input().ScriptsRunning());
    for (const auto& f : watcher.frames) EXPECT_EQ(f.touches, 0);
}

}  // namespace platform::testing
