#pragma once
// An animation clip to play on an animator: the animator state named like the
// clip is played at the given speed, at once or cross-faded.

#include "platform/runtime/WeakRef.h"

namespace platform {
class AnimationClip;
class Animator;
class Transform;
}  // namespace platform

namespace game::general {

struct MotionInfo {
    // None: nothing is played. Held weakly; a destroyed clip reads as none.
    platform::WeakRef<const platform::AnimationClip> motion;
    float speed = 1.0f;
    bool crossFade = false;
    // Seconds; used when crossFade is set.
    float crossFadeTime = 0.3f;
};

struct AnimatorExtensionMethods {
    // Without a motion nothing changes (the animator's speed included).
    static void Play(platform::Animator& animator, const MotionInfo& info);
};

struct TransformExtensionMethods {
    // Local position zero, rotation identity, scale one.
    static void ResetTransform(platform::Transform& transform);
    // The same, and on an interface rectangle also its anchored position zero.
    static void ResetRectTransform(platform::Transform& transform);
};

}  // namespace game::general
