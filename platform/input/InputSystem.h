#pragma once
// The engine's input: the event queue, the polled state of keys, mouse and
// touches, the values of virtual controls (gamepad sticks fed by on-screen
// controls), the enabled input actions, the cursor, and the input-action
// assets loaded from content/settings. One per engine, made by InstallInput
// and owned by the engine's phase hook.
//
// The input phase (I) of each frame:
//   1. forgets the last frame's downs and ups and ended touches;
//   2. runs the actions' initial-state checks (actions enabled since);
//   3. applies the queued events and due script steps in order, updating the
//      enabled actions after each, so their callbacks fire in phase I and a
//      press and release within one frame still give both.
// So a key down is seen for exactly the frame its event arrived in.
//
// Enabled actions are held as WeakRefs: one destroyed or disabled by a callback
// is skipped from then on.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math/Vector2.h"
#include "platform/input/InputEvent.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"
#include "platform/runtime/WeakRef.h"

namespace platform {

class Engine;
class InputAction;
class InputScript;
class InputScriptPlayer;
class InputActionAsset;

enum class CursorMode { Auto, ForceSoftware };
enum class CursorLockMode { None, Locked, Confined };

class InputSystem {
public:
    explicit InputSystem(Engine& engine);
    ~InputSystem();

    // The running engine's system; throws InvalidOperationError without one.
    static InputSystem& Current();
    static InputSystem* CurrentOrNull();

    // Applied in the next input phase.
    void Queue(InputEvent event);
    // Applied in the input phase of frame (the engine's frame count).
    void QueueAt(std::int64_t frame, InputEvent event);

    // Phase I.
    void Update();

    // Scripts: each starts in the next input phase and runs before the queue
    // is applied (see InputScript).
    void StartScript(const InputScript& script);
    bool ScriptsRunning() const;
    // The first failure of a script, naming its file and line.
    const std::optional<std::string>& ScriptError() const { return scriptError_; }
    // A script asked the game to quit; whoever runs the frames quits the engine
    // after the frame (a quit in the middle of a frame would destroy objects
    // the rest of the frame still uses).
    bool QuitRequested() const { return quitRequested_; }

    // Polling state of the current frame.
    bool Key(KeyCode key) const { return keys_[Index(key)].held; }
    bool KeyDown(KeyCode key) const { return keys_[Index(key)].down; }
    bool KeyUp(KeyCode key) const { return keys_[Index(key)].up; }
    bool AnyKey() const;
    bool AnyKeyDown() const;
    Vector2 MousePosition() const { return mouse_; }
    // The wheel's movement this frame, in notches (y positive away from the user).
    Vector2 MouseScroll() const { return scroll_; }
    const std::vector<Touch>& Touches() const { return touches_; }
    const std::string& TextThisFrame() const { return text_; }
    // A virtual control's value (zero when never set).
    Vector2 Control(std::string_view path) const;

    // Actions call these from Enable and Disable.
    void Enabled(InputAction& action);
    void Disabled(const InputAction& action);

    // The asset content/settings/<name>.inputactions.json, loaded once and
    // owned here; throws FormatError (naming the file) when it does not read.
    InputActionAsset& Settings(std::string_view name);

    // Cursor state (drawn by the front end).
    WeakRef<const Object> cursorImage;
    Vector2 cursorHotspot;
    CursorMode cursorMode = CursorMode::Auto;
    bool cursorVisible = true;
    CursorLockMode cursorLock = CursorLockMode::None;

private:
    struct KeyState {
        bool held = false, down = false, up = false;
    };
    struct Timed {
        std::int64_t frame;
        InputEvent event;
    };

    static std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }
    void Apply(const InputEvent& event);
    void SetKey(KeyCode key, bool down);
    void UpdateActions(bool initialCheck);
    void RunScripts();

    Engine& engine_;
    std::array<KeyState, static_cast<std::size_t>(KeyCode::Count)> keys_{};
    Vector2 mouse_;
    Vector2 scroll_;
    std::vector<Touch> touches_;
    std::string text_;
    std::map<std::string, Vector2, std::less<>> controls_;
    std::vector<InputEvent> queue_;
    std::vector<Timed> timed_;
    std::vector<WeakRef<InputAction>> actions_;
    std::map<std::string, std::unique_ptr<InputActionAsset>, std::less<>> settings_;
    std::vector<std::unique_ptr<InputScriptPlayer>> scripts_;
    std::vector<std::unique_ptr<InputScriptPlayer>> startingScripts_;
    std::optional<std::string> scriptError_;
    bool quitRequested_ = false;
    bool updating_ = false;
};

// Registers the on-screen controls with engine and hooks the input phase.
void InstallInput(Engine& engine);

}  // namespace platform
