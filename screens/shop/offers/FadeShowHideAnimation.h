#pragma once
// Fades a canvas group between its hidden and shown alpha in real time, so a
// paused game still fades. Input is off while it fades in and after it fades
// out.

#include <functional>

#include "platform/codec/Record.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/CanvasGroup.h"
#include "screens/shop/offers/ShowHideAnimation.h"

namespace game::shop {

class FadeShowHideAnimation : public ShowHideAnimation {
    HF_TYPE_BODY(FadeShowHideAnimation)
public:
    platform::WeakRef<platform::CanvasGroup> canvasGroup;
    float hiddenAlpha = 0.0f;
    float shownAlpha = 1.0f;
    // The fade in follows it; the fade out is linear.
    platform::AnimationCurve curve = platform::AnimationCurve::Linear(0, 0, 1, 1);
    float duration = 0.6f;

    // The callback runs as the fade starts.
    void Show(std::function<void()> callback) override;
    // The callback runs once faded out.
    void Hide(std::function<void()> callback) override;

    void Awake() override;

private:
    platform::CanvasGroup* Group();
    static void SetInput(platform::CanvasGroup& group, bool on);
};
HF_TYPE(FadeShowHideAnimation, "Survival.UI.FadeShowHideAnimation", HF_BASES(ShowHideAnimation), .module = "Game")
HF_RECORD(FadeShowHideAnimation, canvasGroup, hiddenAlpha, shownAlpha, duration)

}  // namespace game::shop
