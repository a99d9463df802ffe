#pragma once
// A pointer gesture for UI tests: press at from, move through each point a
// frame apart, release at the last.

#include <initializer_list>

#include "platform/engine/math/Vector2.h"
#include "platform/input/InputScript.h"

namespace platform::testing {

// Plays the gesture and answers the frames it spans, the release's included.
inline int PlayPointerGesture(Vector2 from, std::initializer_list<Vector2> moves) {
    InputScript script;
    script.MoveMouse(from).Wait(1).MouseDown(0, from).Wait(1);
    Vector2 last = from;
    for (Vector2 to : moves) {
        script.MoveMouse(to).Wait(1);
        last = to;
    }
    script.MouseUp(0, last).Play();
    return static_cast<int>(moves.size()) + 3;
}

}  // namespace platform::testing
