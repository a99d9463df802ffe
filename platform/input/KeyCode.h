#pragma once
// Keys and mouse buttons as the polling API names them, and the control names
// of input action bindings ("<Keyboard>/w").

#include <optional>
#include <string_view>

namespace platform {

enum class KeyCode {
    None,
    Backspace, Tab, Return, Escape, Space, Delete,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    UpArrow, DownArrow, RightArrow, LeftArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Mouse0, Mouse1, Mouse2,
    Count
};

// The key a keyboard control name stands for: "w", "1", "space", "enter",
// "escape", "upArrow", "leftShift", "f1" ...; nullopt for an unknown name.
std::optional<KeyCode> KeyFromControlName(std::string_view name);
// The polling name ("W", "Alpha1", "Escape"); "Back" is Escape, as the phone's back button.
std::optional<KeyCode> KeyFromName(std::string_view name);

}  // namespace platform
