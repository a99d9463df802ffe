#pragma once
// The on-screen movement stick: a press inside the round background and a drag
// turn the finger's offset from the background's centre into a direction of
// at most unit length, each axis -1..1, and move the handle after it.
//
// The dead zone acts at the start of a press only: until the finger has once
// gone beyond it the direction stays zero; after that smaller offsets pass.
// Snapping sets an axis to -1, 0 or 1 (by the 45-degree sectors around the
// axes when both axes are used). Every drag breaks off the player's timed
// interaction. ResetStick ends a press from outside; later drags of that touch
// leave the stick alone until the next press.

#include "platform/codec/EnumNames.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector2.h"
#include "platform/runtime/Delegate.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/events/EventInterfaces.h"

namespace platform {
class Camera;
class Canvas;
class RectTransform;
}

namespace game::hud {

enum class StickAxes : std::int32_t { Both = 0, Horizontal = 1, Vertical = 2 };
HF_ENUM(StickAxes, Both, Horizontal, Vertical)

namespace StickAxisHelpers {
inline bool UsesHorizontal(StickAxes axes) { return axes == StickAxes::Both || axes == StickAxes::Horizontal; }
inline bool UsesVertical(StickAxes axes) { return axes == StickAxes::Both || axes == StickAxes::Vertical; }
}  // namespace StickAxisHelpers

class MovementJoystick : public platform::Behaviour,
                         public platform::IPointerDownHandler,
                         public platform::IDragHandler,
                         public platform::IPointerUpHandler {
    HF_TYPE_BODY(MovementJoystick)
public:
    static constexpr const char* kNoCanvas = "The Joystick is not placed inside a canvas";

    platform::WeakRef<platform::RectTransform> background;
    platform::WeakRef<platform::RectTransform> handle;

    float Horizontal() const;
    float Vertical() const;
    platform::Vector2 Direction() const { return {Horizontal(), Vertical()}; }
    bool IsPressed() const { return pressed_; }
    void SetPressed(bool value) { pressed_ = value; }
    float HandleRange() const { return handleRange; }
    void SetHandleRange(float value);
    float DeadZone() const { return deadZone; }
    void SetDeadZone(float value);
    StickAxes Axes() const { return axes; }
    void SetAxes(StickAxes value) { axes = value; }
    bool SnapHorizontal() const { return snapHorizontal; }
    void SetSnapHorizontal(bool value) { snapHorizontal = value; }
    bool SnapVertical() const { return snapVertical; }
    void SetSnapVertical(bool value) { snapVertical = value; }

    using PressedListener = platform::Delegate<void()>;
    void AddPressed(PressedListener listener) { pressed.Add(std::move(listener)); }
    void RemovePressed(const PressedListener& listener) { pressed.Remove(listener); }

    void Start() override { Init(); }
    virtual void Init();
    void OnPointerDown(platform::PointerEventData& eventData) override;
    void OnDrag(platform::PointerEventData& eventData) override { Drag(eventData); }
    void OnPointerUp(platform::PointerEventData& eventData) override;
    virtual void Drag(const platform::PointerEventData& eventData);
    virtual void ResetStick();

protected:
    virtual void HandleInput(float magnitude, platform::Vector2 normalised, platform::Vector2 radius,
                             const platform::Camera* camera);
    void PointerUp();
    platform::Vector2 ScreenPointToAnchoredPosition(platform::Vector2 screenPoint) const;
    float SnapAxisValue(float value, StickAxes axis) const;

    HF_RECORD_FRIEND(MovementJoystick)
    float handleRange = 1;
    float deadZone = 0;
    StickAxes axes = StickAxes::Both;
    bool snapHorizontal = false;
    bool snapVertical = false;

    platform::Vector2 input_;
    bool dragLocked_ = false;
    bool deadZonePending_ = true;
    bool pressed_ = false;
    platform::RectTransform* ownRect_ = nullptr;
    platform::WeakRef<platform::Canvas> canvas_;
    const platform::Camera* camera_ = nullptr;
    platform::Event<> pressed;
};
HF_TYPE(MovementJoystick, "Survival.UI.Hud.MovementJoystick", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(MovementJoystick, handleRange, deadZone, axes, snapHorizontal, snapVertical, background, handle)

}  // namespace game::hud
