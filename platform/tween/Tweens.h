#pragma once
// Making tweens: the generic To, sequences, the kills, and the shortcuts on
// transforms and, through TweenProperties.h, on UI objects. Every shortcut sets
// its object as the tween's target, so destroying the object kills the tween
// silently and Kill(target) finds it.
// All of them need a running engine with the tween module installed.

#include <functional>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenProperties.h"

namespace platform {

class Transform;

namespace Tweens {

Tween& To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
Tween& To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float duration);
Tween& To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration);
Tween& To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration);
// A float from `from` to `to`, handed to setter on every update.
Tween& Value(float from, float to, float duration, std::function<void(float)> setter);
platform::Sequence& Sequence();

// Kills the playing tweens on target; the count killed.
int Kill(const Object* target, bool complete = false);
int KillAll(bool complete = false);

// Transforms: Move is the world position, LocalMove and the scales local.
Tween& Move(Transform& transform, Vector3 end, float duration);
Tween& LocalMove(Transform& transform, Vector3 end, float duration);
Tween& Scale(Transform& transform, Vector3 end, float duration);
Tween& Scale(Transform& transform, float end, float duration);
Tween& ScaleY(Transform& transform, float end, float duration);
// Oscillations that end where they began.
Tween& PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween& ShakePosition(Transform& transform, float duration, float strength = 1, int vibrato = 10,
                     float randomness = 90, bool fadeOut = true);
Tween& ShakeRotation(Transform& transform, float duration, float strength = 90, int vibrato = 10,
                     float randomness = 90, bool fadeOut = true);
// The same with a strength per axis (in units, or degrees about each axis).
Tween& ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                     bool fadeOut = true);
Tween& ShakeRotation(Transform& transform, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                     bool fadeOut = true);
// Hops to end in numJumps arcs of height power.
Tween& Jump(Transform& transform, Vector3 end, float power, int numJumps, float duration);

// UI, over the property traits of TweenProperties.h (the UI types plug in there).
namespace detail {
template <template <class> class P, class V, class T>
Tween& PropertyTo(T& object, V end, float duration) {
    T* o = &object;
    return To([o] { return static_cast<V>(P<T>::Get(*o)); }, [o](V v) { P<T>::Set(*o, v); }, end, duration)
        .SetTarget(o);
}
// One axis of the anchored position; the other stays free for other tweens.
template <class T>
Tween& AxisTo(T& rect, float Vector2::*axis, float end, float duration) {
    T* o = &rect;
    return To([o, axis] { return TweenAnchoredPosition<T>::Get(*o).*axis; },
              [o, axis](float value) {
                  Vector2 p = TweenAnchoredPosition<T>::Get(*o);
                  p.*axis = value;
                  TweenAnchoredPosition<T>::Set(*o, p);
              },
              end, duration)
        .SetTarget(o);
}
}  // namespace detail

// A canvas group's alpha, or the alpha of a graphic's colour (leaving its red,
// green and blue to whatever else moves them).
template <class T>
    requires TweenProperty<TweenAlpha, T, float> || TweenProperty<TweenColor, T, platform::Color>
Tween& Fade(T& object, float end, float duration) {
    if constexpr (TweenProperty<TweenAlpha, T, float>) {
        return detail::PropertyTo<TweenAlpha, float>(object, end, duration);
    } else {
        T* o = &object;
        return To([o] { return TweenColor<T>::Get(*o).a; },
                  [o](float alpha) {
                      platform::Color c = TweenColor<T>::Get(*o);
                      c.a = alpha;
                      TweenColor<T>::Set(*o, c);
                  },
                  end, duration)
            .SetTarget(o);
    }
}
template <class T>
    requires TweenProperty<TweenColor, T, platform::Color>
Tween& Color(T& graphic, platform::Color end, float duration) {
    return detail::PropertyTo<TweenColor, platform::Color>(graphic, end, duration);
}
template <class T>
    requires TweenProperty<TweenAnchoredPosition, T, Vector2>
Tween& AnchorPos(T& rect, Vector2 end, float duration) {
    return detail::PropertyTo<TweenAnchoredPosition, Vector2>(rect, end, duration);
}
template <class T>
    requires TweenProperty<TweenAnchoredPosition, T, Vector2>
Tween& AnchorPosX(T& rect, float end, float duration) {
    return detail::AxisTo(rect, &Vector2::x, end, duration);
}
template <class T>
    requires TweenProperty<TweenAnchoredPosition, T, Vector2>
Tween& AnchorPosY(T& rect, float end, float duration) {
    return detail::AxisTo(rect, &Vector2::y, end, duration);
}
template <class T>
    requires TweenProperty<TweenFillAmount, T, float>
Tween& FillAmount(T& image, float end, float duration) {
    return detail::PropertyTo<TweenFillAmount, float>(image, end, duration);
}
template <class T>
    requires TweenProperty<TweenNormalizedPosition, T, Vector2>
Tween& NormalizedPos(T& scroll, Vector2 end, float duration) {
    return detail::PropertyTo<TweenNormalizedPosition, Vector2>(scroll, end, duration);
}
template <class T>
    requires TweenProperty<TweenMinSize, T, Vector2>
Tween& MinSize(T& element, Vector2 end, float duration) {
    return detail::PropertyTo<TweenMinSize, Vector2>(element, end, duration);
}

}  // namespace Tweens

}  // namespace platform
