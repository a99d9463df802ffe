#pragma once
// Turns window events into the engine's input events (the same queue scripts
// use): the mouse as pointer -1 (left, right, middle buttons 0, 1, 2), touches
// by finger (the first also drives mouse button 0, in the input system), keys
// as key codes (so also the "Gameplay" actions' keyboard bindings), text input
// for the focused input field. Escape is the key code the phone's Back is.
// Window coordinates run from the top left; the engine's from the bottom left.

#include <optional>

#include "platform/input/InputEvent.h"

union SDL_Event;

namespace platform {

// The key code of an SDL key (SDL_Keycode), or none for keys the game has no code for.
std::optional<KeyCode> KeyFromSdl(int sdlKey);

// The input event of an SDL event in a window of that height, or none for
// events that are not input (window events, key repeats, unknown keys).
std::optional<InputEvent> TranslateSdlEvent(const SDL_Event& event, int windowWidth, int windowHeight);

}  // namespace platform
