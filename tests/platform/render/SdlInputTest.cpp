// Window events as the engine's input events.

#include <SDL.h>

#include <gtest/gtest.h>

#include <cstring>

#include "platform/input/InputAction.h"
#include "platform/input/InputActionAsset.h"
#include "platform/input/InputSystem.h"
#include "platform/render/SdlInput.h"
#include "tests/platform/engine/TestWorld.h"

namespace platform {
namespace {

// Feeds hand-built SDL events to TranslateSdlEvent and checks the input events that come out:
// first the key mapping alone, then the kinds of event one by one, then key events carried through
// the InputSystem queue to an action. The helpers zero the event and fill in just the fields the
// tests need, so no window or SDL event loop takes part. SDL measures positions from the top left
// and the engine from the bottom left, which is why the window size goes into the translation
// calls.
SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

SDL_Event Button(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

// Finger positions are fractions of the window from 0 to 1, not pixels as in Button.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

TEST(SdlInput, KeysMapToKeyCodes) {
    struct Case {
        SDL_Keycode sdl;
        std::optional<KeyCode> key;
    };
    // Several SDL keys may share one engine key: the back key gives Escape and the keypad's Enter
    // gives Return. Caps Lock has no counterpart and must give nullopt, not some default key.
    const Case cases[] = {{SDLK_w, KeyCode::W},           {SDLK_a, KeyCode::A},           {SDLK_0, KeyCode::Alpha0},
                          {SDLK_9, KeyCode::Alpha9},       {SDLK_F12, KeyCode::F12},       {SDLK_ESCAPE, KeyCode::Escape},
                          {SDLK_AC_BACK, KeyCode::Escape}, {SDLK_UP, KeyCode::UpArrow},    {SDLK_KP_ENTER, KeyCode::Return},
                          {SDLK_LSHIFT, KeyCode::LeftShift}, {SDLK_CAPSLOCK, std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(KeyFromSdl(c.sdl), c.key) << SDL_GetKeyName(c.sdl);
}

TEST(SdlInput, EventsBecomeInputEventsFromTheBottomLeft) {
    const int width = 200, height = 100;
    auto down = TranslateSdlEvent(Key(SDL_KEYDOWN, SDLK_d), width, height);
    ASSERT_TRUE(down);
    EXPECT_EQ(down->kind, InputEvent::Kind::Key);
    EXPECT_EQ(down->key, KeyCode::D);
    EXPECT_TRUE(down->down);
    EXPECT_FALSE(TranslateSdlEvent(Key(SDL_KEYDOWN, SDLK_d, 1), width, height)) << "key repeats are not new presses";
    // An unmapped key yields no event at all, so the result has to be tested before it is
    // dereferenced.
    EXPECT_FALSE(TranslateSdlEvent(Key(SDL_KEYUP, SDLK_CAPSLOCK), width, height));

    // SDL numbers the right button 3, the engine 1. A y of 20 from the top becomes 100 - 20 = 80
    // from the bottom.
    auto click = TranslateSdlEvent(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 20), width, height);
    ASSERT_TRUE(click);
    EXPECT_EQ(click->kind, InputEvent::Kind::MouseButton);
    EXPECT_EQ(click->button, 1);
    EXPECT_EQ(click->position, Vector2(10, 80));
    EXPECT_FALSE(TranslateSdlEvent(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 1, SDL_TOUCH_MOUSEID), width, height))
        << "a touch's copy as a mouse event is dropped: the touch itself drives mouse button 0";

    // x is 0.5 * 200 = 100, and y is (1 - 0.25) * 100 = 75.
    auto finger = TranslateSdlEvent(Finger(SDL_FINGERMOTION, 7, 0.5f, 0.25f), width, height);
    ASSERT_TRUE(finger);
    EXPECT_EQ(finger->kind, InputEvent::Kind::Touch);
    EXPECT_EQ(finger->fingerId, 7);
    EXPECT_EQ(finger->phase, TouchPhase::Moved);
    EXPECT_EQ(finger->position, Vector2(100, 75));

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 2;
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    auto scrolled = TranslateSdlEvent(wheel, width, height);
    ASSERT_TRUE(scrolled);
    EXPECT_EQ(scrolled->kind, InputEvent::Kind::Scroll);
    EXPECT_EQ(scrolled->value, Vector2(0, -2)) << "a flipped wheel turns the other way";

    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // In UTF-8 this letter takes two bytes, so passing on just the first byte would fail the check
    // below.
    std::strcpy(text.text.text, "é");
    auto typed = TranslateSdlEvent(text, width, height);
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->kind, InputEvent::Kind::Text);
    EXPECT_EQ(typed->text, "é");
}

class SdlKeysInTheGame : public testing::TestWorld {};

TEST_F(SdlKeysInTheGame, KeysDriveTheGameplayMoveActionThroughTheInputQueue) {
    InputAction& move = *InputSystem::Current().Settings("Gameplay").FindAction("MoveDirection", true);
    move.Enable();
    // The result is dereferenced unchecked, so send may only be given events that translate; a key
    // repeat or Caps Lock does not.
    const auto send = [](const SDL_Event& e) { InputSystem::Current().Queue(*TranslateSdlEvent(e, 1280, 720)); };
    send(Key(SDL_KEYDOWN, SDLK_w));
    send(Key(SDL_KEYDOWN, SDLK_d));
    // Both presses are queued before this one Step, so the action is read with W and D held
    // together. The bound of 0.5 accepts a diagonal of length 1, about 0.71 on each axis, as well
    // as (1, 1).
    Step();
    const Vector2 both = move.ReadValue<Vector2>();
    EXPECT_GT(both.x, 0.5f);
    EXPECT_GT(both.y, 0.5f);
    send(Key(SDL_KEYUP, SDLK_w));
    send(Key(SDL_KEYUP, SDLK_d));
    Step();
    EXPECT_EQ(move.ReadValue<Vector2>(), Vector2(0, 0));
}

}  // namespace
}  // namespace platform
