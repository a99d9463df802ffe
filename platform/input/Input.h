#pragma once
// Polling, for the current frame, from the running engine's InputSystem (throws
// InvalidOperationError without one). Down and Up hold for the whole frame
// their event arrived in. The mouse is in pixels from the bottom left; the
// first touch also drives mouse button 0. Back (the phone's button) is Escape.

#include <string_view>

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

namespace platform::Input {

bool GetKey(KeyCode key);
bool GetKeyDown(KeyCode key);
bool GetKeyUp(KeyCode key);
bool anyKey();
bool anyKeyDown();
// 0 left, 1 right, 2 middle.
bool GetMouseButton(int button);
bool GetMouseButtonDown(int button);
bool GetMouseButtonUp(int button);
Vector3 mousePosition();
// The wheel's movement this frame, in notches (y positive away from the user).
Vector2 mouseScrollDelta();
// "Horizontal": -1, 0 or 1 from the left and right arrows or A and D;
// "Vertical" likewise from the down and up arrows or S and W. GetAxis is the
// same, unsmoothed. "Mouse ScrollWheel" is the wheel's vertical movement this
// frame. Another name throws ArgumentError naming it.
float GetAxis(std::string_view axis);
float GetAxisRaw(std::string_view axis);
int touchCount();
// Throws ArgumentError for an index out of range.
Touch GetTouch(int index);
// Text typed this frame.
std::string_view inputString();

}  // namespace platform::Input
