// The punch, shake and jump shortcuts on transforms.

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "platform/engine/Transform.h"
#include "platform/runtime/Random.h"
#include "platform/tween/ShapedTween.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"

namespace platform::Tweens {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Builds the accessors for one local property and hands the tween to the manager; scale takes
// precedence over rotation when both flags are set. The returned reference is to a tween the
// manager owns.
Tween& Shaped(Transform& transform, bool scale, bool rotation, ShapedTween::Shape shape, float duration) {
    Transform* t = &transform;
    std::function<Vector3()> getter;
    std::function<void(Vector3)> setter;
    if (scale) {
        getter = [t] { return t->LocalScale(); };
        setter = [t](Vector3 v) { t->SetLocalScale(v); };
    } else if (rotation) {
        getter = [t] { return t->LocalEulerAngles(); };
        setter = [t](Vector3 v) { t->SetLocalEulerAngles(v); };
    } else {
        getter = [t] { return t->LocalPosition(); };
        setter = [t](Vector3 v) { t->SetLocalPosition(v); };
    }
    auto tween = std::make_unique<ShapedTween>(std::move(getter), std::move(setter), std::move(shape), duration);
    // The accessors hold a bare pointer to the transform. The target lets the tween notice its
    // destruction and stop before calling them, and lets KillTarget find the tween.
    tween->SetTarget(t);
    return TweenManager::Current().Add(std::move(tween));
}

// Offsets drawn once, one per vibration, so the shake is the same on every
// update. Each turns roughly back on the previous one: 180 degrees, give or take
// up to `randomness` degrees, in the XY plane (rotations also wobble about Z).
// With a strength per axis the direction leaves the plane too, and each axis
// takes its own share (0 keeps an axis still).
Tween& Shake(Transform& transform, bool rotation, float duration, float strength, int vibrato, float randomness,
             bool fadeOut, const Vector3* axisStrength = nullptr) {
    // Vibrato counts vibrations per second: 10 over 0.5 seconds gives 5 steps. At least one step
    // is kept, even for a zero duration or vibrato, because the shape indexes the offsets and
    // needs one to exist.
    const int steps = std::max(1, static_cast<int>(static_cast<float>(vibrato) * std::max(duration, 0.01f)));
    const float spread = std::clamp(randomness, 0.0f, 180.0f);
    std::vector<Vector3> offsets;
    offsets.reserve(static_cast<std::size_t>(steps));
    float angle = Random::Range(0.0f, 360.0f);
    for (int i = 0; i < steps; ++i) {
        // The angle accumulates without wrapping, which sine and cosine tolerate. A spread of 0
        // alternates between two opposite directions, while 180 allows any direction.
        if (i > 0) angle += 180 + Random::Range(-spread, spread);
        const float radians = angle * kPi / 180;
        const bool leavesPlane = rotation || axisStrength;
        Vector3 direction(std::cos(radians), std::sin(radians), leavesPlane ? Random::Range(-1.0f, 1.0f) : 0.0f);
        // The direction is brought to unit length before the strength is applied, so a random Z
        // part changes the heading and not the overall size. The axis strengths are read only
        // here, while Shake runs, so the pointer need not outlive the call.
        offsets.push_back(axisStrength ? Vector3::Scale(direction.Normalized(), *axisStrength)
                                       : direction.Normalized() * strength);
    }
    return Shaped(transform, false, rotation,
                  [offsets, fadeOut](Vector3 start, float t) {
                      // Ends exactly on the start value, and keeps an index equal to the number of
                      // offsets from arising at t = 1.
                      if (t >= 1) return start;
                      // The whole part picks the vibration and the fraction is the progress within
                      // it. With 5 offsets, t = 0.5 gives 2.5: the third offset at the peak of its
                      // swing, halved when fading out.
                      const float at = t * static_cast<float>(offsets.size());
                      const auto index = static_cast<std::size_t>(at);
                      const float fade = fadeOut ? 1 - t : 1.0f;
                      // Each vibration goes out to its offset and back.
                      const float swing = std::sin((at - static_cast<float>(index)) * kPi);
                      return start + offsets[std::min(index, offsets.size() - 1)] * (swing * fade);
                  },
                  duration);
}

}  // namespace

// The vibrato is the number of half waves over the whole duration, not per second as in Shake, and
// the swing shrinks linearly to nothing. With vibrato 10 and elasticity 0.5, t = 0.05 adds 0.95 of
// the punch and t = 0.15 takes away 0.5 * 0.85 = 0.425 of it.
Tween& PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    const float cycles = static_cast<float>(std::max(vibrato, 1));
    const float bounce = std::clamp(elasticity, 0.0f, 1.0f);
    return Shaped(transform, true, false,
                  [punch, cycles, bounce](Vector3 start, float t) {
                      // Sine of a multiple of pi is not exactly zero in floating point, so the
                      // last update returns the start value itself.
                      if (t >= 1) return start;
                      // Full strength out, then swings back and forth (weaker with less elasticity) to rest.
                      float wave = std::sin(t * cycles * kPi);
                      // Only the backward swings are scaled by the elasticity; at 0 the scale
                      // never crosses to the other side of its start.
                      if (wave < 0) wave *= bounce;
                      return start + punch * (wave * (1 - t));
                  },
                  duration);
}

Tween& ShakePosition(Transform& transform, float duration, float strength, int vibrato, float randomness,
                     bool fadeOut) {
    return Shake(transform, false, duration, strength, vibrato, randomness, fadeOut);
}

Tween& ShakeRotation(Transform& transform, float duration, float strength, int vibrato, float randomness,
                     bool fadeOut) {
    return Shake(transform, true, duration, strength, vibrato, randomness, fadeOut);
}

Tween& ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness,
                     bool fadeOut) {
    // Passing the address of the parameter is enough, since Shake turns it into offsets before
    // returning. The scalar strength of 0 goes unused when axis strengths are given.
    return Shake(transform, false, duration, 0, vibrato, randomness, fadeOut, &strength);
}

Tween& ShakeRotation(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness,
                     bool fadeOut) {
    return Shake(transform, true, duration, 0, vibrato, randomness, fadeOut, &strength);
}

// Moves the world position, unlike the shakes, which write local values. The path is a straight
// line to the end plus a hop on Y, and at least one hop is made.
Tween& Jump(Transform& transform, Vector3 end, float power, int numJumps, float duration) {
    const float jumps = static_cast<float>(std::max(numJumps, 1));
    Transform* t = &transform;
    auto tween = std::make_unique<ShapedTween>(
        [t] { return t->Position(); }, [t](Vector3 v) { t->SetPosition(v); },
        [end, power, jumps](Vector3 start, float p) {
            Vector3 at = Vector3::LerpUnclamped(start, end, p);
            // The absolute value turns each half wave into an upward arc. With 2 jumps and power
            // 3, p = 0.25 is 3 above the line and p = 0.5 is back on it.
            at.y += power * std::abs(std::sin(p * jumps * kPi));
            // Lands on the exact end, without the rounding residue of the sine.
            return p >= 1 ? end : at;
        },
        duration);
    tween->SetTarget(t);
    return TweenManager::Current().Add(std::move(tween));
}

}  // namespace platform::Tweens
