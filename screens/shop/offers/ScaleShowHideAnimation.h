#pragma once
// Pops a rectangle in from a little above its size and shrinks it away, in
// real time. The target is the object's first child unless one is set.

#include <functional>

#include "platform/codec/Record.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/RectTransform.h"
#include "screens/shop/offers/ShowHideAnimation.h"

namespace game::shop {

class ScaleShowHideAnimation : public ShowHideAnimation {
    HF_TYPE_BODY(ScaleShowHideAnimation)
public:
    platform::WeakRef<platform::RectTransform> target;
    platform::Vector3 startScale{1.1f, 1.1f, 1.1f};
    platform::Vector3 shownScale{1.0f, 1.0f, 1.0f};
    platform::Vector3 hiddenScale{0.7f, 0.7f, 0.7f};
    float duration = 0.3f;

    // The callback runs as the scale starts.
    void Show(std::function<void()> callback) override;
    // The callback runs once shrunk.
    void Hide(std::function<void()> callback) override;

private:
    platform::RectTransform* Target();
};
HF_TYPE(ScaleShowHideAnimation, "Survival.UI.ScaleShowHideAnimation", HF_BASES(ShowHideAnimation), .module = "Game")
HF_RECORD(ScaleShowHideAnimation, target, startScale, shownScale, hiddenScale, duration)

}  // namespace game::shop
