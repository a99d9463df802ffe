#pragma once
// A texture drawn in its rectangle, tinted by the graphic's colour; uvRect is
// the part of the texture shown (normalised, from the bottom left). Without a
// texture it draws as a plain rectangle of its colour.

#include "platform/codec/Record.h"
#include "platform/engine/math/Rect.h"
#include "platform/ui/Graphic.h"

namespace platform {

class Texture;

class RawImage : public Graphic {
    HF_TYPE_BODY(RawImage)
public:
    Texture* texture = nullptr;
    Rect uvRect{0, 0, 1, 1};

    // Sizes the rectangle to the texture's pixels.
    void SetNativeSize();
};

HF_TYPE(RawImage, "Platform.UI.RawImage", HF_BASES(Graphic), .module = "Platform")
HF_RECORD_DERIVED(RawImage, Graphic, texture, uvRect)

}  // namespace platform
