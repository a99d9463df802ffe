/*
 * Turns control paths into readable controls, merges an action's bindings into one Vector2 and
 * drives its started, performed and canceled events. Enable registers the action with the
 * InputSystem, and each Update reads the bindings, compares the result with the stored value_ and
 * moves phase_ on according to the action type. Events go through Raise, except the cancel sent by
 * Disable. Handlers may disable or destroy the action, so code after a Raise must check its result
 * before touching members. Presses, releases and performs are remembered as frame numbers for the
 * per-frame queries.
 */
#include "platform/input/InputAction.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/WeakRef.h"

namespace platform {

namespace {

std::int64_t FrameNow() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->GetTime().FrameCount() : 0;
}

double TimeNow() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->GetTime().Time() : 0;
}

// Matches the end of the path, case included: "<Gamepad>/leftStick" qualifies,
// "<Gamepad>/leftStick/x" does not.
bool IsStick(const std::string& path) {
    return path.size() >= 5 && path.compare(path.size() - 5, 5, "Stick") == 0;
}

}  // namespace

// Keyboard and mouse names are checked here, so a misspelt one throws at once. A path with any
// other prefix is stored as it stands, without an error.
InputControl InputControl::Parse(const std::string& path) {
    InputControl control;
    control.path = path;
    const std::string keyboard = "<Keyboard>/";
    const std::string mouse = "<Mouse>/";
    // Searching backwards from position 0 can only match at the start, which makes this a prefix
    // test.
    if (path.rfind(keyboard, 0) == 0) {
        auto key = KeyFromControlName(path.substr(keyboard.size()));
        if (!key) throw FormatError("no keyboard control '" + path + "'");
        control.kind = Kind::Key;
        control.key = *key;
    } else if (path.rfind(mouse, 0) == 0) {
        const std::string name = path.substr(mouse.size());
        control.kind = Kind::Key;
        if (name == "leftButton") {
            control.key = KeyCode::Mouse0;
        } else if (name == "rightButton") {
            control.key = KeyCode::Mouse1;
        } else if (name == "middleButton") {
            control.key = KeyCode::Mouse2;
        } else if (name == "position") {
            control.kind = Kind::MousePosition;
        } else if (name == "scroll" || name == "scroll/y" || name == "scroll/x") {
            // The kind is the same for the whole wheel and its axes; Read tells them apart by the
            // ending of the stored path.
            control.kind = Kind::MouseScroll;
        } else {
            throw FormatError("no mouse control '" + path + "'");
        }
    }
    return control;
}

Vector2 StickDeadZone::Apply(Vector2 value) const {
    const float magnitude = value.Magnitude();
    // The second test guards the division by magnitude below when min is 0 and the stick is at
    // rest.
    if (magnitude < min || magnitude <= 0) return Vector2::Zero();
    // Rescales so that output grows from 0 at min to 1 at max without a jump, keeping the
    // direction. With min 0.2 and max 0.8, a magnitude of 0.5 gives 0.3 / 0.6 = 0.5. max must be
    // greater than min.
    const float scaled = std::clamp((magnitude - min) / (max - min), 0.0f, 1.0f);
    return value * (scaled / magnitude);
}

InputAction::InputAction(std::string name, InputActionType type, std::string id)
    : name_(std::move(name)), id_(std::move(id)), type_(type) {}

// The input system holds WeakRefs, so a destroyed action simply drops out.
InputAction::~InputAction() = default;

void InputAction::Enable() {
    if (Enabled()) return;
    InputSystem* input = InputSystem::CurrentOrNull();
    if (!input) throw InvalidOperationError("No engine with input is running");
    phase_ = InputActionPhase::Waiting;
    value_ = Vector2::Zero();
    const Vector2 now = Read(*input);
    checkPending_ = type_ == InputActionType::Value && initialStateCheck;
    // A button already held when the action is enabled must be let go before it counts, so
    // enabling never triggers a press by itself.
    awaitRelease_ = type_ == InputActionType::Button && now.SqrMagnitude() > 0;
    input->Enabled(*this);
}

void InputAction::Disable() {
    if (!Enabled()) return;
    // Noted before phase_ is overwritten, since only an action in progress owes its listeners a
    // cancel.
    const bool inProgress = phase_ == InputActionPhase::Started || phase_ == InputActionPhase::Performed;
    phase_ = InputActionPhase::Disabled;
    if (InputSystem* input = InputSystem::CurrentOrNull()) input->Disabled(*this);
    if (inProgress) {
        value_ = Vector2::Zero();
        // Built directly because Raise would put phase_ back to Waiting. The invoke comes last, so
        // nothing touches the action after its handlers have run.
        CallbackContext context{this, InputActionPhase::Canceled, value_, TimeNow()};
        canceled.Invoke(context);
    }
}

bool InputAction::WasPressedThisFrame() const {
    // Compares a stored frame number with the current one, so the answer lapses by itself when the
    // frame advances and needs no reset.
    return pressedFrame_ == FrameNow();
}

bool InputAction::WasReleasedThisFrame() const {
    return releasedFrame_ == FrameNow();
}

bool InputAction::WasPerformedThisFrame() const {
    return performedFrame_ == FrameNow();
}

CallbackContext InputAction::ContextNow() const {
    return {const_cast<InputAction*>(this), phase_, value_, TimeNow()};
}

// Returns the strongest binding, not a sum, so two bindings for the same move do not double it.
Vector2 InputAction::Read(const InputSystem& input) const {
    auto read = [&input](const InputControl& c) -> Vector2 {
        switch (c.kind) {
            // A key reads as 1 or 0 in x, which is also the component composites take from each of
            // their parts.
            case InputControl::Kind::Key: return {input.Key(c.key) ? 1.0f : 0.0f, 0.0f};
            case InputControl::Kind::MousePosition: return input.MousePosition();
            case InputControl::Kind::MouseScroll: {
                // An axis of the wheel reads as the x of a one-axis control.
                const Vector2 scroll = input.MouseScroll();
                if (c.path.ends_with("/y")) return {scroll.y, 0.0f};
                if (c.path.ends_with("/x")) return {scroll.x, 0.0f};
                return scroll;
            }
            case InputControl::Kind::Virtual: return input.Control(c.path);
        }
        return Vector2::Zero();
    };
    Vector2 best = Vector2::Zero();
    for (const InputBinding& b : bindings_) {
        Vector2 v;
        if (b.isComposite) {
            auto part = [&](const std::optional<InputControl>& c) { return c ? read(*c).x : 0.0f; };
            v = {part(b.right) - part(b.left), part(b.up) - part(b.down)};
            // Up and right together give (1, 1), which is cut to about (0.71, 0.71) so that
            // diagonals are no stronger than straight moves.
            if (v.SqrMagnitude() > 1) v = v.Normalized();
        } else if (b.control) {
            v = read(*b.control);
            // A dead zone set on the binding replaces the default one that sticks otherwise get.
            if (b.deadZone) {
                v = b.deadZone->Apply(v);
            } else if (IsStick(b.path)) {
                v = StickDeadZone{}.Apply(v);
            }
        }
        // The comparison is strict, so on a tie the earlier binding wins.
        if (v.SqrMagnitude() > best.SqrMagnitude()) best = v;
    }
    return best;
}

// Moves to the phase, then runs the matching handlers. Returns false when a handler destroyed or
// disabled the action, and the caller must then stop.
bool InputAction::Raise(InputActionPhase phase) {
    WeakRef<InputAction> self(this);
    // Canceled is reported to handlers but not stored: the action is at once ready to start again.
    phase_ = phase == InputActionPhase::Canceled ? InputActionPhase::Waiting : phase;
    if (phase == InputActionPhase::Performed) performedFrame_ = FrameNow();
    CallbackContext context{this, phase, value_, TimeNow()};
    Event<CallbackContext&>& event = phase == InputActionPhase::Started     ? started
                                     : phase == InputActionPhase::Performed ? performed
                                                                            : canceled;
    event.Invoke(context);
    // The weak reference is tested first because Enabled reads a member, which would be invalid on
    // a destroyed action.
    return self && Enabled();
}

void InputAction::Update(const InputSystem& input, bool initialCheck) {
    if (!Enabled()) return;
    // The initial pass concerns only actions whose check is still pending; the flag is cleared so
    // that it happens once per Enable.
    if (initialCheck && !checkPending_) return;
    const bool checking = initialCheck;
    if (checking) checkPending_ = false;
    const Vector2 now = Read(input);
    const Vector2 before = value_;
    const float actuation = now.Magnitude();

    switch (type_) {
        case InputActionType::Button: {
            if (awaitRelease_) {
                if (actuation > 0) return;
                awaitRelease_ = false;
            }
            value_ = now;
            // Press and release are crossings of kPressPoint between the stored and the new value,
            // tracked apart from the phase.
            const bool wasPressed = before.Magnitude() >= kPressPoint;
            if (!wasPressed && actuation >= kPressPoint) pressedFrame_ = FrameNow();
            if (wasPressed && actuation < kPressPoint) releasedFrame_ = FrameNow();
            if (phase_ == InputActionPhase::Waiting && actuation > 0) {
                if (!Raise(InputActionPhase::Started)) return;
            }
            // Not an else branch: a control that goes from rest past the press point raises
            // Started and Performed in the same update.
            if (phase_ == InputActionPhase::Started && actuation >= kPressPoint) {
                if (!Raise(InputActionPhase::Performed)) return;
            }
            // Cancelling takes a full return to zero. An analogue control that dips below the
            // press point and rises again records a new press but raises no second Performed.
            if ((phase_ == InputActionPhase::Started || phase_ == InputActionPhase::Performed) && actuation <= 0)
                Raise(InputActionPhase::Canceled);
            break;
        }
        case InputActionType::Value: {
            // An unchanged value raises nothing, except that the initial check lets an actuated
            // one through while the action is still Waiting.
            if (now == before && !(checking && actuation > 0 && phase_ == InputActionPhase::Waiting)) return;
            value_ = now;
            if (actuation > 0) {
                // The first change away from zero raises Started and then Performed; later changes
                // raise Performed alone.
                if (phase_ == InputActionPhase::Waiting && !Raise(InputActionPhase::Started)) return;
                Raise(InputActionPhase::Performed);
            } else if (phase_ != InputActionPhase::Waiting) {
                Raise(InputActionPhase::Canceled);
            }
            break;
        }
        case InputActionType::PassThrough: {
            if (now == before) return;
            value_ = now;
            // Each change raises Performed, a return to zero included, with no Started or
            // Canceled. The phase is reset only on success, as otherwise the action may be gone or
            // its Disabled phase would be overwritten.
            if (Raise(InputActionPhase::Performed)) phase_ = InputActionPhase::Waiting;
            break;
        }
    }
}

}  // namespace platform
