/*
 * Builds tweens from getter and setter pairs and hands them to the running engine's TweenManager,
 * which owns them; callers get back a borrowed reference for further setup. The transform
 * shortcuts capture a raw pointer that keeps nothing alive, so the SetTarget call that ends each
 * chain is what ties the tween's life to the transform. Without a running engine,
 * TweenManager::Current throws and nothing is made.
 */
#include "platform/tween/Tweens.h"

#include "platform/engine/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTween.h"

namespace platform::Tweens {

namespace {
// The getter is not called here: ValueTween reads it in Startup, so changes made to the value
// before then still count as the start.
template <class T>
Tween& Make(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    return TweenManager::Current().Add(
        std::make_unique<ValueTween<T>>(std::move(getter), std::move(setter), end, duration));
}
}  // namespace

Tween& To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
    return Make<float>(std::move(getter), std::move(setter), end, duration);
}
Tween& To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float duration) {
    return Make<Vector2>(std::move(getter), std::move(setter), end, duration);
}
Tween& To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration) {
    return Make<Vector3>(std::move(getter), std::move(setter), end, duration);
}
Tween& To(std::function<platform::Color()> getter, std::function<void(platform::Color)> setter, platform::Color end,
          float duration) {
    return Make<platform::Color>(std::move(getter), std::move(setter), end, duration);
}

// The getter returns the captured number, so the start is from however late the tween begins. No
// target is set, so Kill(target) finds this tween only if the caller sets one.
Tween& Value(float from, float to, float duration, std::function<void(float)> setter) {
    return Make<float>([from] { return from; }, std::move(setter), to, duration);
}

platform::Sequence& Sequence() {
    return TweenManager::Current().Add(std::make_unique<platform::Sequence>());
}

int Kill(const Object* target, bool complete) {
    return TweenManager::Current().KillTarget(target, complete);
}

int KillAll(bool complete) {
    return TweenManager::Current().KillAll(complete);
}

Tween& Move(Transform& transform, Vector3 end, float duration) {
    Transform* t = &transform;
    return To([t] { return t->Position(); }, [t](Vector3 v) { t->SetPosition(v); }, end, duration).SetTarget(t);
}

Tween& LocalMove(Transform& transform, Vector3 end, float duration) {
    Transform* t = &transform;
    return To([t] { return t->LocalPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, end, duration)
        .SetTarget(t);
}

Tween& Scale(Transform& transform, Vector3 end, float duration) {
    Transform* t = &transform;
    return To([t] { return t->LocalScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, end, duration).SetTarget(t);
}

// Uniform scale: an end of 2 becomes (2, 2, 2).
Tween& Scale(Transform& transform, float end, float duration) {
    return Scale(transform, Vector3(end, end, end), duration);
}

Tween& ScaleY(Transform& transform, float end, float duration) {
    Transform* t = &transform;
    return To([t] { return t->LocalScale().y; },
              [t](float y) {
                  // Reads the scale afresh on each update so that x and z keep what other code
                  // wrote: (1, 1, 3) with y = 2 becomes (1, 2, 3).
                  Vector3 s = t->LocalScale();
                  s.y = y;
                  t->SetLocalScale(s);
              },
              end, duration)
        .SetTarget(t);
}

}  // namespace platform::Tweens
