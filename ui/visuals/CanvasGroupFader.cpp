/*
 * Runs one fade at a time on a canvas group. Input is switched on before a fade in and off before
 * a fade out, so a group that is fading out no longer takes clicks.
 */
#include "ui/visuals/CanvasGroupFader.h"

#include "platform/engine/GameObject.h"
#include "platform/runtime/Errors.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"

namespace game::visuals {

void CanvasGroupFader::Awake() {
    // A group set beforehand is kept; otherwise the one on the same object is used.
    if (!canvasGroup) canvasGroup = GetGameObject().GetComponent<platform::CanvasGroup>();
}

platform::Tween& CanvasGroupFader::Fade(bool state, std::function<void()> callback) {
    platform::CanvasGroup* group = canvasGroup.Get();
    if (!group) throw platform::NullReferenceError("CanvasGroupFader on '" + GetGameObject().Name() + "' has no canvas group");
    // A fade out left running would deactivate the object in the middle of the new fade in.
    if (platform::Tween* running = fadeTween_.Get()) running->Kill(false);
    platform::Tween* tween = nullptr;
    // The completion handlers hold the fader weakly, so the callback still runs if the fader is
    // gone.
    platform::WeakRef<CanvasGroupFader> self(this);
    if (state) {
        group->SetAlpha(0);
        group->blocksRaycasts = true;
        group->interactable = true;
        GetGameObject().SetActive(true);
        tween = &platform::Tweens::Fade(*group, 1.0f, (1.0f - group->Alpha()) * fadeDuration);
        tween->OnComplete([self, callback] {
            if (CanvasGroupFader* fader = self.Get()) fader->fadeTween_ = nullptr;
            if (callback) callback();
        });
    } else {
        group->blocksRaycasts = false;
        group->interactable = false;
        // With alpha 0.25 and a duration of 2 the fade out takes 0.5.
        tween = &platform::Tweens::Fade(*group, 0.0f, group->Alpha() * fadeDuration);
        tween->OnComplete([self, callback] {
            if (CanvasGroupFader* fader = self.Get()) {
                fader->GetGameObject().SetActive(false);
                fader->fadeTween_ = nullptr;
            }
            if (callback) callback();
        });
    }
    fadeTween_ = tween;
    return *tween;
}

}  // namespace game::visuals
