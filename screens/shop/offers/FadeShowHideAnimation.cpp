/*
 * Runs a fade as a tween on one canvas group: Show and Hide each stop the group's running tween,
 * jump to the start alpha and tween to the other. Input follows the tween's completion, through a
 * weak reference to the group.
 */
#include "screens/shop/offers/FadeShowHideAnimation.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"

namespace game::shop {

void FadeShowHideAnimation::Awake() {
    if (!canvasGroup) canvasGroup = GetGameObject().GetComponent<platform::CanvasGroup>();
}

// Repeats Awake's lookup, so Show and Hide also work before Awake; null when the object has no
// canvas group.
platform::CanvasGroup* FadeShowHideAnimation::Group() {
    if (!canvasGroup) canvasGroup = GetGameObject().GetComponent<platform::CanvasGroup>();
    return canvasGroup.Get();
}

void FadeShowHideAnimation::SetInput(platform::CanvasGroup& group, bool on) {
    group.blocksRaycasts = on;
    group.interactable = on;
}

void FadeShowHideAnimation::Show(std::function<void()> callback) {
    if (platform::CanvasGroup* group = Group()) {
        SetInput(*group, false);
        platform::Tweens::Kill(group);
        group->SetAlpha(hiddenAlpha);
        platform::WeakRef<platform::CanvasGroup> faded(group);
        platform::Tweens::Fade(*group, shownAlpha, duration).SetEase(curve).SetUpdate(true).OnComplete([faded] {
            // The tween dies with its group, so the group lives here.
            if (platform::CanvasGroup* g = faded.Get()) SetInput(*g, true);
        });
    }
    // Outside the group check, so the caller's callback runs even when there is nothing to fade.
    if (callback) callback();
}

void FadeShowHideAnimation::Hide(std::function<void()> callback) {
    platform::CanvasGroup* group = Group();
    if (!group) {
        if (callback) callback();
        return;
    }
    platform::Tweens::Kill(group);
    // Each fade starts from its full end: hiding at alpha 0.3 jumps to 1 first.
    group->SetAlpha(shownAlpha);
    platform::WeakRef<platform::CanvasGroup> faded(group);
    platform::Tweens::Fade(*group, hiddenAlpha, duration).SetUpdate(true).OnComplete([faded, callback] {
        if (platform::CanvasGroup* g = faded.Get()) SetInput(*g, false);
        if (callback) callback();
    });
}

}  // namespace game::shop
