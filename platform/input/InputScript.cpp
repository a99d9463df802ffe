#include "platform/input/InputScript.h"

#include "platform/input/InputSystem.h"
#include "platform/engine/Engine.h"

namespace platform {

namespace {
InputEvent Pointer(InputEvent::Kind kind, Vector2 position) {
    InputEvent e;
    e.kind = kind;
    e.position = position;
    return e;
}
}  // namespace

InputScript& InputScript::Add(InputEvent event) {
    steps_.push_back({cursor_, std::move(event)});
    return *this;
}

InputScript& InputScript::Press(KeyCode key) { return Add(InputEvent::KeyEvent(key, true)); }
InputScript& InputScript::Release(KeyCode key) { return Add(InputEvent::KeyEvent(key, false)); }
InputScript& InputScript::Tap(KeyCode key) { return Press(key).Wait(1).Release(key); }
InputScript& InputScript::Back() { return Tap(KeyCode::Escape); }

InputScript& InputScript::MoveMouse(Vector2 position) { return Add(Pointer(InputEvent::Kind::MouseMove, position)); }

InputScript& InputScript::MouseDown(int button, Vector2 position) {
    InputEvent e = Pointer(InputEvent::Kind::MouseButton, position);
    e.button = button;
    e.down = true;
    return Add(std::move(e));
}

InputScript& InputScript::MouseUp(int button, Vector2 position) {
    InputEvent e = Pointer(InputEvent::Kind::MouseButton, position);
    e.button = button;
    e.down = false;
    return Add(std::move(e));
}

InputScript& InputScript::TouchBegin(int fingerId, Vector2 position) {
    InputEvent e = Pointer(InputEvent::Kind::Touch, position);
    e.fingerId = fingerId;
    e.phase = TouchPhase::Began;
    return Add(std::move(e));
}

InputScript& InputScript::TouchMove(int fingerId, Vector2 position) {
    InputEvent e = Pointer(InputEvent::Kind::Touch, position);
    e.fingerId = fingerId;
    e.phase = TouchPhase::Moved;
    return Add(std::move(e));
}

InputScript& InputScript::TouchEnd(int fingerId, Vector2 position) {
    InputEvent e = Pointer(InputEvent::Kind::Touch, position);
    e.fingerId = fingerId;
    e.phase = TouchPhase::Ended;
    return Add(std::move(e));
}

InputScript& InputScript::SetControl(std::string path, Vector2 value) {
    InputEvent e;
    e.kind = InputEvent::Kind::Control;
    e.path = std::move(path);
    e.value = value;
    return Add(std::move(e));
}

InputScript& InputScript::Type(std::string text) {
    InputEvent e;
    e.kind = InputEvent::Kind::Text;
    e.text = std::move(text);
    return Add(std::move(e));
}

InputScript& InputScript::Wait(int frames) {
    if (frames > 0) cursor_ += frames;
    return *this;
}

void InputScript::Play() const {
    InputSystem& input = InputSystem::Current();
    // The input phase of frame N sees the engine's frame count N.
    const std::int64_t next = Engine::Current().GetTime().FrameCount() + 1;
    for (const Step& step : steps_) input.QueueAt(next + step.frame, step.event);
}

}  // namespace platform
