/*
 * Maps SDL's keys and events to the engine's own, one at a time and with no state kept between
 * calls. TranslateSdlEvent sorts an event by type, asks KeyFromSdl for the code when it is a key,
 * and answers with nothing for whatever the game has no use for. Positions are turned over on the
 * way, so the caller has to pass the window's size as it is now.
 */
#include "platform/render/SdlInput.h"

#include <SDL.h>

namespace platform {

namespace {
// Counts on from base by number, so the letters, digits and function keys must each follow one
// another in KeyCode as they do in SDL: SDLK_c is 2 past SDLK_a and gives the code 2 past A.
KeyCode Offset(KeyCode base, int by) { return static_cast<KeyCode>(static_cast<int>(base) + by); }
}  // namespace

std::optional<KeyCode> KeyFromSdl(int sdlKey) {
    if (sdlKey >= SDLK_a && sdlKey <= SDLK_z) return Offset(KeyCode::A, sdlKey - SDLK_a);
    if (sdlKey >= SDLK_0 && sdlKey <= SDLK_9) return Offset(KeyCode::Alpha0, sdlKey - SDLK_0);
    if (sdlKey >= SDLK_F1 && sdlKey <= SDLK_F12) return Offset(KeyCode::F1, sdlKey - SDLK_F1);
    switch (sdlKey) {
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        // The keypad's Enter is folded into Return, so the game cannot tell the two apart.
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        default: return std::nullopt;
    }
}

// Each case sets the fields its kind needs and leaves the others at InputEvent's defaults.
std::optional<InputEvent> TranslateSdlEvent(const SDL_Event& event, int windowWidth, int windowHeight) {
    // In a window 720 high, a y of 20 from the top becomes 700 from the bottom.
    const auto flip = [windowHeight](float x, float y) { return Vector2{x, static_cast<float>(windowHeight) - y}; };
    InputEvent e;
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key sends further key-downs; without this one press would count as many.
            if (event.key.repeat) return std::nullopt;
            const auto key = KeyFromSdl(event.key.keysym.sym);
            if (!key) return std::nullopt;
            return InputEvent::KeyEvent(*key, event.type == SDL_KEYDOWN);
        }
        case SDL_TEXTINPUT:
            // SDL sends text apart from the keys, so a typed letter arrives both as a key and as
            // text.
            e.kind = InputEvent::Kind::Text;
            e.text = event.text.text;
            return e;
        case SDL_MOUSEMOTION:
            // Touches also arrive as mouse events; the touch events carry them.
            if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            e.kind = InputEvent::Kind::MouseMove;
            e.position = flip(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            return e;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            // SDL numbers the buttons left, middle, right from 1, so taking 1 away would swap
            // right and middle; other buttons become -1 and are dropped.
            const int button = event.button.button == SDL_BUTTON_LEFT    ? 0
                               : event.button.button == SDL_BUTTON_RIGHT ? 1
                               : event.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                         : -1;
            if (button < 0) return std::nullopt;
            e.kind = InputEvent::Kind::MouseButton;
            e.button = button;
            e.down = event.type == SDL_MOUSEBUTTONDOWN;
            e.position = flip(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            return e;
        }
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            // SDL reports a flipped wheel with both axes reversed; the sign turns them back, so a
            // flipped y of 1 comes out as -1.
            const float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            e.kind = InputEvent::Kind::Scroll;
            e.value = {sign * static_cast<float>(event.wheel.x), sign * static_cast<float>(event.wheel.y)};
            return e;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // At 1280 by 720 a finger at (0.5, 0.25) is 640 across and 180 down, which flips to
            // (640, 540).
            e.kind = InputEvent::Kind::Touch;
            e.fingerId = static_cast<int>(event.tfinger.fingerId);
            e.phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                      : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                   : TouchPhase::Moved;
            // Finger positions are normalised to the window.
            e.position = flip(event.tfinger.x * static_cast<float>(windowWidth), event.tfinger.y * static_cast<float>(windowHeight));
            return e;
        default: return std::nullopt;
    }
}

}  // namespace platform
