/*
 * Applies a clip description to an animator and resets transforms. Play works by the clip's name,
 * so the animator needs a state of that name.
 */
#include "ui/general/utility/MotionInfo.h"

#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"

namespace game::general {

void AnimatorExtensionMethods::Play(platform::Animator& animator, const MotionInfo& info) {
    const platform::AnimationClip* motion = info.motion.Get();
    if (!motion) return;
    // Written to the animator itself, so the speed stays until something sets another.
    animator.speed = info.speed;
    if (info.crossFade) {
        animator.CrossFade(motion->Name(), info.crossFadeTime);
    } else {
        animator.Play(motion->Name());
    }
}

void TransformExtensionMethods::ResetTransform(platform::Transform& transform) {
    transform.SetLocalPosition(platform::Vector3{});
    transform.SetLocalRotation(platform::Quaternion::Identity());
    transform.SetLocalScale(platform::Vector3::One());
}

void TransformExtensionMethods::ResetRectTransform(platform::Transform& transform) {
    ResetTransform(transform);
    // Looked up on the same object; a transform without a rectangle gets only the three local
    // resets.
    if (auto* rect = transform.GetGameObject().GetComponent<platform::RectTransform>()) rect->anchoredPosition = {0, 0};
}

}  // namespace game::general
