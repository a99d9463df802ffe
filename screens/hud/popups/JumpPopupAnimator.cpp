/*
 * Slides a popup in and out along an arc while a graphic fades. Open and Close both stop the
 * running movement, ask StartPoint for the off-screen point, and hand the two ends to JumpAnchored
 * in opposite order.
 */
#include "screens/hud/popups/JumpPopupAnimator.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace game::hud {
namespace {

constexpr float kPi = 3.14159265358979f;

void Fade(platform::Graphic* graphic, const platform::Color& to, float duration) {
    if (!graphic) return;
    // An earlier fade still running would keep writing its own colour against the new one.
    platform::Tweens::Kill(graphic);
    platform::Tweens::Color(*graphic, to, duration);
}

}  // namespace

platform::RectTransform* JumpPopupAnimator::Moved() {
    if (platform::RectTransform* rect = Rect.Get()) return rect;
    return GetGameObject().GetComponent<platform::RectTransform>();
}

platform::Vector2 JumpPopupAnimator::StartPoint() {
    platform::RectTransform* rect = Moved();
    if (!rect) return {};
    rect->SetAnchoredPosition({0, 0});
    const platform::Vector3 scale = rect->GetGameObject().GetTransform().LossyScale();
    // A zero scale would divide by zero, so it counts as 1. With a height of 1920 pixels and a
    // scale of 2, the distance is 960 units, and Up starts at (0, -960).
    const float sx = scale.x != 0 ? scale.x : 1.0f;
    const float sy = scale.y != 0 ? scale.y : 1.0f;
    const auto width = static_cast<float>(platform::Screen::width()) / sx;
    const auto height = static_cast<float>(platform::Screen::height()) / sy;
    switch (Side) {
        case JumpSide::Up: return {0, -height};
        case JumpSide::Down: return {0, height};
        case JumpSide::Left: return {-width, 0};
        case JumpSide::Right: return {width, 0};
    }
    return {};
}

// One jump from `from` to `to` in anchored positions, `power` high.
static platform::Tween& JumpAnchored(platform::RectTransform* rect, platform::Vector2 from, platform::Vector2 to, float power,
                              float duration) {
    platform::Tween& jump = platform::Tweens::Value(0, 1, duration, [rect, from, to, power](float t) {
        platform::Vector2 at = platform::Vector2::LerpUnclamped(from, to, t);
        // The sine is 0 at both ends and 1 halfway, so a power of 100 lifts the middle by 100
        // units. The last step sets the target itself, free of rounding.
        at.y += power * std::abs(std::sin(t * kPi));
        rect->SetAnchoredPosition(t >= 1 ? to : at);
    });
    // The target ties the tween to the rectangle, which is how Tweens::Kill(rect) finds it.
    jump.SetTarget(rect);
    return jump;
}

void JumpPopupAnimator::Open(std::function<void()> onDone) {
    platform::RectTransform* rect = Moved();
    if (!rect) return;
    // Must come before StartPoint, or the old jump would go on moving the rectangle. Without a
    // rectangle the method has already returned, and onDone is not called.
    platform::Tweens::Kill(rect);
    const platform::Vector2 start = StartPoint();
    rect->SetAnchoredPosition(start);
    platform::Tween& jump = JumpAnchored(rect, start, {0, 0}, JumpPower, Duration);
    if (onDone) jump.OnComplete(std::move(onDone));
    Fade(FadeGraphic.Get(), OpenColor, Duration);
}

void JumpPopupAnimator::Close(std::function<void()> onDone) {
    platform::RectTransform* rect = Moved();
    if (!rect) return;
    platform::Tweens::Kill(rect);
    // From the resting place, whatever a running open had reached.
    const platform::Vector2 start = StartPoint();
    platform::Tween& jump = JumpAnchored(rect, {0, 0}, start, JumpPower, Duration);
    if (onDone) jump.OnComplete(std::move(onDone));
    Fade(FadeGraphic.Get(), CloseColor, Duration);
}

}  // namespace game::hud
