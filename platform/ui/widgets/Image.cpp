/*
 * Keeps the fill fraction within 0 to 1 and takes the native and preferred sizes from whichever
 * sprite is currently drawn.
 */
#include "platform/ui/widgets/Image.h"

#include "platform/assets/Sprite.h"
#include "platform/engine/math/Mathf.h"
#include "platform/ui/RectTransform.h"

namespace platform {

float Image::FillAmount() const {
    // The field is also filled from a record, which does not go through the setter, so reading
    // clamps too.
    return Mathf::Clamp01(fillAmount);
}

void Image::SetFillAmount(float value) {
    fillAmount = Mathf::Clamp01(value);
}

void Image::SetNativeSize() {
    const Sprite* drawn = ActiveSprite();
    RectTransform* rect = GetRectTransform();
    if (!drawn || !rect) return;
    // With both anchors on one point, sizeDelta alone is the whole size.
    rect->anchorMax = rect->anchorMin;
    rect->sizeDelta = drawn->Size();
}

float Image::PreferredWidth() const {
    const Sprite* drawn = ActiveSprite();
    return drawn ? drawn->Width() : 0.0f;
}

float Image::PreferredHeight() const {
    const Sprite* drawn = ActiveSprite();
    return drawn ? drawn->Height() : 0.0f;
}

}  // namespace platform
