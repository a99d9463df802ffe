#pragma once
// Scripted input: a list of steps played, frame by frame, into the running
// engine's input queue, the same queue the window's events go through. Tests
// build scripts in code; `hollowfield --play FILE` reads one from a file.
//
//   InputScript().Press(KeyCode::W).Wait(10).Release(KeyCode::W).Play();
//
// Steps before the first Wait arrive in the next frame's input phase; Wait(n)
// puts the following steps n frames later. Steps run in order: a wait for a
// scene or an object holds every later step until it is met.
//
// File form (FromJson): one JSON object per line; blank lines and lines
// starting with "//" are skipped. Points are pixels from the bottom left; a
// target is a point [x, y] or the name of an active object (a UI element's
// centre, or a world object's position through the main camera).
//   {"wait": 10}                                 frames
//   {"key": "W", "frames": 5}                    press, release 5 frames later (default 1)
//   {"stick": [0, 1], "frames": 30}              "<Gamepad>/leftStick" held, then (0, 0)
//   {"tap": "PlayButton"}                        touch 0 down, up a frame later
//   {"drag": "List", "by": [0, 300], "frames": 10}   or "to": target; frames of moves (default 10)
//   {"drag": "Stick", "by": [0, 150], "turn": -45}   then circles round the start by degrees
//                                                (clockwise on screen), in as many frames again
//   {"text": "Bob"}                              typed text
//   {"scroll": [0, -1]}                          the mouse wheel turned by notches (y away from the user)
//   {"pause": true} / {"pause": false}           to the background and back, in the phone's order
//   {"waitScene": "Level", "timeout": 900}       until that scene is active (frames; default 900)
//   {"waitObject": "Zombie", "timeout": 900}     until an active object has that name
//   {"quit": true}                               ends the run: the game quits (and saves) after the frame
// A gesture ends with one idle frame, so the next one starts clean. A line that
// does not read throws FormatError naming the line; a target or wait that fails
// while playing stops the script with an error naming its line (ScriptError).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math/Vector2.h"
#include "platform/input/InputEvent.h"

namespace platform {

class InputScript {
public:
    // Where a gesture happens: a screen point, or the object of that name,
    // looked up when the step runs.
    struct Target {
        std::optional<Vector2> point;
        std::string name;
    };

    struct Step {
        enum class Kind { Event, Wait, Drag, WaitScene, WaitObject, Pause, Resume, Quit };
        Kind kind = Kind::Event;
        int line = 0;             // in the file; 0 for steps built in code
        InputEvent event;         // Event
        std::string targetName;   // Event: the event's position is this object's
        int frames = 0;           // Wait; Drag's moves; the waits' timeout
        Target from, to;          // Drag
        std::optional<Vector2> by;  // Drag: to = from + by
        std::optional<float> turn;  // Drag: degrees circled round from after reaching to
        std::string name;         // WaitScene, WaitObject
    };

    InputScript& Press(KeyCode key);
    InputScript& Release(KeyCode key);
    // Press, and release a frame later.
    InputScript& Tap(KeyCode key);
    // The phone's back button: Escape pressed and released a frame later.
    InputScript& Back();
    InputScript& MoveMouse(Vector2 position);
    InputScript& MouseDown(int button, Vector2 position);
    InputScript& MouseUp(int button, Vector2 position);
    InputScript& TouchBegin(int fingerId, Vector2 position);
    InputScript& TouchMove(int fingerId, Vector2 position);
    InputScript& TouchEnd(int fingerId, Vector2 position);
    // A virtual control's value, as an on-screen control sends it.
    InputScript& SetControl(std::string path, Vector2 value);
    InputScript& Type(std::string text);
    // The mouse wheel turned by notches (y positive away from the user).
    InputScript& Scroll(Vector2 notches);
    InputScript& Wait(int frames);
    InputScript& Add(InputEvent event);
    InputScript& Add(Step step);

    // Reads the file form; `source` names the file in errors.
    static InputScript FromJson(std::string_view text, std::string source = "script");
    // Reads a file: FormatError naming it when it cannot be opened, is not a
    // regular file, is larger than 4 MiB or holds no step.
    static InputScript FromFile(const std::string& path);

    // Starts the script on the running engine's input (InvalidOperationError
    // without one); it runs from the next input phase on.
    void Play() const;

    const std::vector<Step>& Steps() const { return steps_; }
    const std::string& Source() const { return source_; }

private:
    std::vector<Step> steps_;
    std::string source_ = "script";
};

}  // namespace platform
