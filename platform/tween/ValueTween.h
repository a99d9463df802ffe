#pragma once
// A tween of one value read and written through a getter and a setter: floats,
// vectors and colours. The start value is read when the delay has passed.

#include <functional>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace platform {

namespace detail {
inline float TweenLerp(float a, float b, float t) { return Mathf::LerpUnclamped(a, b, t); }
inline Vector2 TweenLerp(Vector2 a, Vector2 b, float t) { return Vector2::LerpUnclamped(a, b, t); }
inline Vector3 TweenLerp(Vector3 a, Vector3 b, float t) { return Vector3::LerpUnclamped(a, b, t); }
inline Color TweenLerp(Color a, Color b, float t) { return Color::LerpUnclamped(a, b, t); }
}  // namespace detail

template <class T>
class ValueTween final : public Tween {
public:
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, float duration)
        : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

    // The value it was read to start from (meaningful once started).
    const T& StartValue() const { return start_; }

protected:
    void Startup() override { start_ = getter_(); }
    void Apply(float t, int loop) override {
        T from = start_, to = end_;
        if (LoopKind() == LoopType::Incremental && loop > 0) {
            const float k = static_cast<float>(loop);
            from = detail::TweenLerp(start_, end_, k);
            to = detail::TweenLerp(start_, end_, k + 1);
        }
        setter_(detail::TweenLerp(from, to, Eased(t)));
    }

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T start_{};
    T end_;
};

}  // namespace platform
