#pragma once
// One raw input event. Scripted input and (later) the window put them on the
// input system's queue; the input phase of the next frame applies them in order.

#include <string>

#include "platform/engine/math/Vector2.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

namespace platform {

struct InputEvent {
    enum class Kind { Key, MouseButton, MouseMove, Touch, Control, Text, Scroll };

    Kind kind = Kind::Key;
    KeyCode key = KeyCode::None;
    bool down = false;           // Key, MouseButton
    int button = 0;              // MouseButton: 0 left, 1 right, 2 middle
    Vector2 position;            // MouseButton, MouseMove, Touch
    int fingerId = 0;            // Touch
    TouchPhase phase = TouchPhase::Began;  // Touch: Began, Moved, Ended or Canceled
    std::string path;            // Control: "<Gamepad>/leftStick"
    Vector2 value;               // Control; Scroll: the wheel's notches (y up, x right)
    std::string text;            // Text

    static InputEvent KeyEvent(KeyCode key, bool down) {
        InputEvent e;
        e.kind = Kind::Key;
        e.key = key;
        e.down = down;
        return e;
    }
};

}  // namespace platform
