/*
 * Scales one rectangle's transform between the configured sizes with tweens that ignore the game's
 * time scale. Show sets the start scale at once and tweens to the shown one, while Hide tweens
 * from whatever scale the transform has. Both kill the transform's tweens first, so that two of
 * them never fight over its scale.
 */
#include "screens/shop/offers/ScaleShowHideAnimation.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace game::shop {

platform::RectTransform* ScaleShowHideAnimation::Target() {
    if (!target) {
        platform::Transform* child = GetGameObject().GetTransform().GetChild(0);
        if (child) target = child->GetGameObject().GetComponent<platform::RectTransform>();
    }
    return target.Get();
}

void ScaleShowHideAnimation::Show(std::function<void()> callback) {
    if (platform::RectTransform* rect = Target()) {
        platform::Transform& transform = rect->GetGameObject().GetTransform();
        platform::Tweens::Kill(&transform);
        transform.SetLocalScale(startScale);
        platform::Tweens::Scale(transform, shownScale, duration).SetUpdate(true);
    }
    if (callback) callback();
}

void ScaleShowHideAnimation::Hide(std::function<void()> callback) {
    platform::RectTransform* rect = Target();
    // With nothing to shrink the callback runs at once; a caller that waits for the end of hiding
    // would otherwise wait for ever.
    if (!rect) {
        if (callback) callback();
        return;
    }
    platform::Transform& transform = rect->GetGameObject().GetTransform();
    platform::Tweens::Kill(&transform);
    platform::Tweens::Scale(transform, hiddenScale, duration).SetUpdate(true).OnComplete([callback] {
        if (callback) callback();
    });
}

}  // namespace game::shop
