#pragma once
// An input action: a named input read from its bindings, with a value and the
// started, performed and canceled phases. Owned by its InputActionMap (and so
// by its InputActionAsset).
//
// Phases, updated by the input system in the input phase while enabled:
// - Button: started when actuated, performed once the actuation reaches the
//   press point 0.5 (both in one update for a key), canceled on release (back
//   to 0). A control already actuated when the action is enabled counts only
//   after it has been released.
// - Value: started and performed when first actuated, performed again on every
//   change, canceled at zero. Enabling checks the controls' state at the next
//   input phase (the initial-state check), so a held stick is seen.
// - PassThrough: performed on every change, zero included.
// When several bindings are actuated the largest magnitude wins. Disabling an
// action in progress cancels it.

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/math/Vector2.h"
#include "platform/input/KeyCode.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/TypeInfo.h"

namespace platform {

class InputAction;
class InputActionMap;
class InputSystem;

enum class InputActionType { Value, Button, PassThrough };
enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

// One control a binding reads: a key, a mouse button, the mouse position or a
// virtual control by path.
struct InputControl {
    enum class Kind { Key, MousePosition, MouseScroll, Virtual };
    Kind kind = Kind::Virtual;
    KeyCode key = KeyCode::None;
    std::string path;

    // "<Keyboard>/w", "<Mouse>/leftButton", "<Mouse>/position", "<Mouse>/scroll"
    // (the wheel this frame; "<Mouse>/scroll/y" its vertical part), "<Gamepad>/leftStick" ...
    // Throws FormatError for a keyboard or mouse control that does not exist.
    static InputControl Parse(const std::string& path);
};

// A radial dead zone: magnitudes below min read 0, above max 1, rescaled between.
struct StickDeadZone {
    float min = 0.125f;
    float max = 0.925f;
    Vector2 Apply(Vector2 value) const;
};

struct InputBinding {
    std::string name;
    std::string path;  // the control path, or the composite's kind ("2DVector")
    bool isComposite = false;
    // A 2D-vector composite's parts; unset parts read 0.
    std::optional<InputControl> up, down, left, right;
    std::optional<InputControl> control;  // a single control
    std::optional<StickDeadZone> deadZone;  // sticks have the default one
};

struct CallbackContext {
    InputAction* action = nullptr;
    InputActionPhase phase = InputActionPhase::Waiting;
    Vector2 value;
    double time = 0;  // the engine's scaled time

    bool started() const { return phase == InputActionPhase::Started; }
    bool performed() const { return phase == InputActionPhase::Performed; }
    bool canceled() const { return phase == InputActionPhase::Canceled; }
    // float reads the scalar (the x part), Vector2 the vector, bool whether actuated.
    template <class T>
    T ReadValue() const;
};

class InputAction : public Object {
    HF_TYPE_BODY(InputAction)
public:
    InputAction(std::string name, InputActionType type, std::string id = "");
    ~InputAction() override;

    const std::string& Name() const { return name_; }
    const std::string& Id() const { return id_; }
    InputActionType Type() const { return type_; }
    InputActionMap* ActionMap() const { return map_; }
    std::vector<InputBinding>& Bindings() { return bindings_; }
    const std::vector<InputBinding>& Bindings() const { return bindings_; }
    void AddBinding(InputBinding binding) { bindings_.push_back(std::move(binding)); }
    bool initialStateCheck = true;  // Value actions only

    // Listeners may disable or destroy the action.
    Event<CallbackContext&> started{EventErrorPolicy::LogAndContinue};
    Event<CallbackContext&> performed{EventErrorPolicy::LogAndContinue};
    Event<CallbackContext&> canceled{EventErrorPolicy::LogAndContinue};

    void Enable();
    void Disable();
    bool Enabled() const { return phase_ != InputActionPhase::Disabled; }
    InputActionPhase Phase() const { return phase_; }

    template <class T>
    T ReadValue() const {
        return ContextNow().ReadValue<T>();
    }
    // Actuated at or past the press point.
    bool IsPressed() const { return value_.Magnitude() >= kPressPoint; }
    bool WasPressedThisFrame() const;
    bool WasReleasedThisFrame() const;
    bool WasPerformedThisFrame() const;

    static constexpr float kPressPoint = 0.5f;

    // The input system's update; initialCheck marks the start of the input phase.
    void Update(const InputSystem& input, bool initialCheck);

private:
    friend class InputActionMap;

    Vector2 Read(const InputSystem& input) const;
    CallbackContext ContextNow() const;
    // Raises one callback; false when a listener destroyed or disabled this action.
    bool Raise(InputActionPhase phase);

    std::string name_;
    std::string id_;
    InputActionType type_;
    InputActionMap* map_ = nullptr;
    std::vector<InputBinding> bindings_;
    InputActionPhase phase_ = InputActionPhase::Disabled;
    Vector2 value_;
    bool checkPending_ = false;    // initial-state check due
    bool awaitRelease_ = false;    // a button held when enabled
    std::int64_t pressedFrame_ = -1, releasedFrame_ = -1, performedFrame_ = -1;
};

HF_TYPE(InputAction, "Platform.Input.InputAction", HF_BASES(Object), .module = "Platform", .creatable = false)

template <class T>
T CallbackContext::ReadValue() const {
    if constexpr (std::is_same_v<T, Vector2>) {
        return value;
    } else if constexpr (std::is_same_v<T, float>) {
        return value.x;
    } else if constexpr (std::is_same_v<T, bool>) {
        return value.Magnitude() >= InputAction::kPressPoint;
    } else {
        static_assert(std::is_same_v<T, Vector2>, "ReadValue reads float, bool or Vector2");
    }
}

}  // namespace platform
