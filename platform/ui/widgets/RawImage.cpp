/*
 * Sizes the rectangle to the part of the texture that uvRect shows: 256 by 128 pixels with a
 * uvRect width of 0.5 and height of 1 give 128 by 128.
 */
#include "platform/ui/widgets/RawImage.h"

#include "platform/engine/Texture.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void RawImage::SetNativeSize() {
    RectTransform* rect = GetRectTransform();
    if (!texture || !rect) return;
    rect->anchorMax = rect->anchorMin;
    rect->sizeDelta = {static_cast<float>(texture->Width()) * uvRect.width, static_cast<float>(texture->Height()) * uvRect.height};
}

}  // namespace platform
