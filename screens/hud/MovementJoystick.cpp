/*
 * Turns pointer events into a stick direction held in input_. OnPointerDown and OnDrag both go
 * through Drag, which measures the finger's offset, lets HandleInput apply the dead zone and the
 * length limit, then places the handle from the result. Readers get input_ through Horizontal and
 * Vertical, where snapping is applied on the way out, so the handle itself still moves smoothly.
 * Init must have run first, since Drag does nothing without the canvas.
 */
#include "screens/hud/MovementJoystick.h"

#include <cmath>

#include "game/player/PlayerMainCharacterController.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Numeric.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/events/EventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace game::hud {

void MovementJoystick::SetHandleRange(float value) { handleRange = std::abs(value); }
void MovementJoystick::SetDeadZone(float value) { deadZone = std::abs(value); }

float MovementJoystick::Horizontal() const {
    return snapHorizontal ? SnapAxisValue(input_.x, StickAxes::Horizontal) : input_.x;
}

float MovementJoystick::Vertical() const {
    return snapVertical ? SnapAxisValue(input_.y, StickAxes::Vertical) : input_.y;
}

void MovementJoystick::Init() {
    // Passing the stored values through their own setters turns a negative one positive.
    SetHandleRange(handleRange);
    SetDeadZone(deadZone);
    ownRect_ = GetGameObject().GetComponent<platform::RectTransform>();
    canvas_ = GetGameObject().GetComponentInParent<platform::Canvas>();
    if (!canvas_) platform::Log::Error(kNoCanvas, this);
    if (platform::RectTransform* back = background.Get()) back->pivot = {0.5f, 0.5f};
    if (platform::RectTransform* knob = handle.Get()) {
        // With anchors and pivot all in the middle, an anchored position of zero is the centre and
        // Drag can write plain offsets from it.
        knob->anchorMin = knob->anchorMax = knob->pivot = {0.5f, 0.5f};
        knob->anchoredPosition = platform::Vector2::Zero();
    }
}

void MovementJoystick::OnPointerDown(platform::PointerEventData& eventData) {
    deadZonePending_ = true;
    pressed_ = true;
    // Has to be cleared before Drag, which would otherwise return at once after an earlier
    // ResetStick.
    dragLocked_ = false;
    Drag(eventData);
    // Raised after Drag, so listeners already read the direction of this press.
    pressed.Invoke();
}

void MovementJoystick::Drag(const platform::PointerEventData& eventData) {
    if (dragLocked_) return;
    platform::Canvas* canvas = canvas_.Get();
    platform::RectTransform* back = background.Get();
    if (!canvas || !back) return;
    // An overlay canvas is drawn straight in screen space, so its points are converted without a
    // camera.
    camera_ = canvas->IsOverlay() ? nullptr : canvas->EventCamera();
    back->Sync();
    const platform::Vector2 centre = platform::RectTransformUtility::WorldToScreenPoint(camera_, back->GetTransform().Position());
    const platform::Rect size = back->rect();
    const platform::Vector2 radius{size.width / 2, size.height / 2};
    const float scale = canvas->ScaleFactor();
    // The radius is in canvas units and the finger in pixels, hence the scale. With a half width
    // of 64 and a scale of 2, a finger 64 pixels right of the centre gives 64 / 128 = 0.5. An
    // unused axis or an empty rectangle gives 0 and avoids a division by zero.
    input_.x = StickAxisHelpers::UsesHorizontal(axes) && radius.x > 0
                   ? (eventData.position.x - centre.x) / (radius.x * scale)
                   : 0.0f;
    input_.y = StickAxisHelpers::UsesVertical(axes) && radius.y > 0
                   ? (eventData.position.y - centre.y) / (radius.y * scale)
                   : 0.0f;
    const float magnitude = input_.Magnitude();
    const platform::Vector2 normalised = magnitude > 1e-5f ? input_ * (1.0f / magnitude) : platform::Vector2::Zero();
    HandleInput(magnitude, normalised, radius, camera_);
    // Reads input_ after HandleInput, so the handle stays centred inside the dead zone and stops
    // at the rim times handleRange.
    if (platform::RectTransform* knob = handle.Get())
        knob->anchoredPosition = {input_.x * radius.x * handleRange, input_.y * radius.y * handleRange};
}

void MovementJoystick::HandleInput(float magnitude, platform::Vector2 normalised, platform::Vector2,
                                   const platform::Camera*) {
    // Moving always breaks off a timed interaction.
    if (PlayerMainCharacterController* player = PlayerMainCharacterController::Instance()) player->InterruptInteraction();
    if (deadZonePending_) {
        // The comparison is strict: with a dead zone of 0, a press exactly on the centre still
        // waits for the first real offset.
        if (magnitude > deadZone) {
            deadZonePending_ = false;
        } else {
            input_ = platform::Vector2::Zero();
            return;
        }
    }
    // Only longer offsets are shortened: (2, 0) becomes (1, 0), while (0.5, 0) keeps its half
    // strength.
    if (magnitude > 1) input_ = normalised;
}

// With both axes in use, the angle from straight up (0 to 180 degrees) decides. For (0.2, 0.9) it
// is about 12.5, so horizontal gives 0 and vertical 1; for (0.5, 0.5) it is 45 and both give 1, a
// diagonal.
float MovementJoystick::SnapAxisValue(float value, StickAxes axis) const {
    if (platform::Approximately(value, 0.0f)) return value;
    if (axes != StickAxes::Both) return value > 0 ? 1.0f : (value < 0 ? -1.0f : 0.0f);
    const platform::Vector2 up{0, 1};
    const float lengths = input_.SqrMagnitude() * up.SqrMagnitude();
    const float angle = lengths < 1e-30f ? 0.0f : platform::Vector2::Angle(input_, up);
    if (axis == StickAxes::Horizontal) {
        if (angle < 22.5f || angle > 157.5f) return 0.0f;
    } else if (axis == StickAxes::Vertical) {
        if (angle > 67.5f && angle < 112.5f) return 0.0f;
    } else {
        return value;
    }
    return value > 0 ? 1.0f : -1.0f;
}

void MovementJoystick::OnPointerUp(platform::PointerEventData&) { PointerUp(); }

void MovementJoystick::PointerUp() {
    pressed_ = false;
    input_ = platform::Vector2::Zero();
    if (platform::RectTransform* knob = handle.Get()) knob->anchoredPosition = platform::Vector2::Zero();
}

void MovementJoystick::ResetStick() {
    PointerUp();
    // PointerUp alone would not be enough: the finger is still down, and its next drag would fill
    // input_ again.
    dragLocked_ = true;
}

// Moves a local point, measured from the pivot, to an offset from the background's anchor. With a
// width of 400, a pivot of 0.5 and an anchor of 0, a local x of -50 becomes -50 - 0 + 200 = 150. A
// failed conversion gives zero.
platform::Vector2 MovementJoystick::ScreenPointToAnchoredPosition(platform::Vector2 screenPoint) const {
    platform::Vector2 local;
    if (!ownRect_ || !platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(*ownRect_, screenPoint, camera_, local))
        return platform::Vector2::Zero();
    const platform::Rect own = ownRect_->rect();
    const platform::Vector2 size{own.width, own.height};
    const platform::Vector2 anchorMax = background ? background.Get()->anchorMax : platform::Vector2::Zero();
    return {local.x - anchorMax.x * size.x + ownRect_->pivot.x * size.x,
            local.y - anchorMax.y * size.y + ownRect_->pivot.y * size.y};
}

}  // namespace game::hud
