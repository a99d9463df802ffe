/*
 * Answers polling calls by forwarding them to the current InputSystem, looked up afresh on each
 * call. Mouse buttons are mapped to key codes and share the key queries, and the named axes are
 * derived from keys or the wheel. Bad button numbers, axis names and touch indexes throw
 * ArgumentError.
 */
#include "platform/input/Input.h"

#include <string>

#include "platform/input/InputSystem.h"
#include "platform/runtime/Errors.h"

namespace platform::Input {

namespace {

KeyCode MouseKey(int button) {
    if (button < 0 || button > 2) throw ArgumentError("Invalid mouse button " + std::to_string(button));
    // Relies on the three mouse key codes being consecutive, starting at Mouse0; the range check
    // keeps other numbers from landing on unrelated keys.
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}

float Axis(const InputSystem& input, KeyCode positive, KeyCode positiveLetter, KeyCode negative, KeyCode negativeLetter) {
    float value = 0;
    // An arrow and its letter count once when held together, and opposite directions cancel:
    // Right, D and A held give 1 - 1 = 0.
    if (input.Key(positive) || input.Key(positiveLetter)) value += 1;
    if (input.Key(negative) || input.Key(negativeLetter)) value -= 1;
    return value;
}

}  // namespace

bool GetKey(KeyCode key) { return InputSystem::Current().Key(key); }
bool GetKeyDown(KeyCode key) { return InputSystem::Current().KeyDown(key); }
bool GetKeyUp(KeyCode key) { return InputSystem::Current().KeyUp(key); }
bool anyKey() { return InputSystem::Current().AnyKey(); }
bool anyKeyDown() { return InputSystem::Current().AnyKeyDown(); }
bool GetMouseButton(int button) { return InputSystem::Current().Key(MouseKey(button)); }
bool GetMouseButtonDown(int button) { return InputSystem::Current().KeyDown(MouseKey(button)); }
bool GetMouseButtonUp(int button) { return InputSystem::Current().KeyUp(MouseKey(button)); }

Vector3 mousePosition() {
    Vector2 p = InputSystem::Current().MousePosition();
    // The z is a constant 0; the Vector3 type only adds a place for it.
    return {p.x, p.y, 0};
}

Vector2 mouseScrollDelta() { return InputSystem::Current().MouseScroll(); }

float GetAxisRaw(std::string_view axis) {
    const InputSystem& input = InputSystem::Current();
    // Names are matched exactly, including case and spaces, so "horizontal" reaches the throw
    // below.
    if (axis == "Horizontal") return Axis(input, KeyCode::RightArrow, KeyCode::D, KeyCode::LeftArrow, KeyCode::A);
    if (axis == "Vertical") return Axis(input, KeyCode::UpArrow, KeyCode::W, KeyCode::DownArrow, KeyCode::S);
    if (axis == "Mouse ScrollWheel") return input.MouseScroll().y;
    throw ArgumentError("Input axis '" + std::string(axis) + "' is not set up");
}

float GetAxis(std::string_view axis) { return GetAxisRaw(axis); }

int touchCount() { return static_cast<int>(InputSystem::Current().Touches().size()); }

Touch GetTouch(int index) {
    const auto& touches = InputSystem::Current().Touches();
    // The size is cast to int so that a negative index is not compared as a huge unsigned number.
    if (index < 0 || index >= static_cast<int>(touches.size()))
        throw ArgumentError("Touch index " + std::to_string(index) + " is out of range");
    return touches[static_cast<std::size_t>(index)];
}

// The result is a view, not a copy; copy text that must be kept for later.
std::string_view inputString() { return InputSystem::Current().TextThisFrame(); }

}  // namespace platform::Input
