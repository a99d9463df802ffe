#pragma once
// Scripted input for tests (and, later, recorded play): a list of input events
// with frame offsets, played into the running engine's input queue.
//
//   InputScript().Press(KeyCode::W).Wait(10).Release(KeyCode::W).Play();
//
// Steps before the first Wait arrive in the next frame's input phase; Wait(n)
// puts the following steps n frames later.

#include <string>
#include <vector>

#include "platform/engine/math/Vector2.h"
#include "platform/input/InputEvent.h"

namespace platform {

class InputScript {
public:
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
    InputScript& Wait(int frames);
    InputScript& Add(InputEvent event);

    // Queues every step on the running engine's input (InvalidOperationError without one).
    void Play() const;
    // Frames from the first step to the last.
    int Length() const { return cursor_; }

private:
    struct Step {
        int frame;
        InputEvent event;
    };
    std::vector<Step> steps_;
    int cursor_ = 0;
};

}  // namespace platform
