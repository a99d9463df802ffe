#pragma once
// Plays one InputScript into the input system, one input phase at a time:
// steps run in order until a wait holds them; events are queued so that they
// apply in the same input phase. Owned by the InputSystem that runs it.

#include <optional>
#include <string>

#include "platform/engine/math/Vector2.h"
#include "platform/input/InputScript.h"

namespace platform {

class Engine;
class InputSystem;

class InputScriptPlayer {
public:
    InputScriptPlayer(InputScript script, Engine& engine, InputSystem& input)
        : script_(std::move(script)), engine_(engine), input_(input) {}

    // Phase I, before the queue is applied.
    void Update();

    bool Done() const { return done_; }
    // Set when a step failed; the script stops there.
    const std::optional<std::string>& Error() const { return error_; }
    // The script's quit step ran.
    bool QuitRequested() const { return quit_; }

private:
    // False while the step holds later ones (a wait, a drag in progress).
    bool Run(const InputScript::Step& step);
    bool RunDrag(const InputScript::Step& step);
    std::optional<Vector2> Resolve(const InputScript::Target& target, const InputScript::Step& step);
    void Fail(const InputScript::Step& step, const std::string& what);

    InputScript script_;
    Engine& engine_;
    InputSystem& input_;
    std::size_t next_ = 0;
    int progress_ = -1;  // frames spent in the current step; -1 before it began
    Vector2 dragFrom_, dragTo_;
    bool done_ = false;
    bool quit_ = false;
    std::optional<std::string> error_;
};

// Where the object of that name is on the screen (pixels from the bottom
// left): a UI element's centre, else a world object's position through the
// main camera when it is in front of it. nullopt when there is no active
// object of that name or it cannot be placed on the screen.
std::optional<Vector2> LocateOnScreen(std::string_view name);

}  // namespace platform
