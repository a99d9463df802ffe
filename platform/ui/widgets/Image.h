#pragma once
// A sprite drawn in its rectangle, tinted by the graphic's colour. The drawn
// sprite is overrideSprite when set, else sprite. A filled image shows
// fillAmount (0 to 1) of itself along fillMethod.

#include "platform/codec/Record.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/layout/LayoutInterfaces.h"

namespace platform {

class Sprite;

class Image : public Graphic, public ILayoutElement {
    HF_TYPE_BODY(Image)
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

    Sprite* sprite = nullptr;
    Sprite* overrideSprite = nullptr;  // set at run time, never from a file
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    // Clamped to [0, 1].
    float FillAmount() const;
    void SetFillAmount(float value);

    // What is drawn: overrideSprite, else sprite (either may be null).
    Sprite* ActiveSprite() const { return overrideSprite ? overrideSprite : sprite; }
    // Sizes the rectangle to the drawn sprite's pixels.
    void SetNativeSize();

    // Layout: the drawn sprite's size, nothing without one.
    float MinWidth() const override { return 0; }
    float PreferredWidth() const override;
    float FlexibleWidth() const override { return -1; }
    float MinHeight() const override { return 0; }
    float PreferredHeight() const override;
    float FlexibleHeight() const override { return -1; }

private:
    HF_RECORD_FRIEND(Image)
    float fillAmount = 1;
};

HF_TYPE(Image, "Platform.UI.Image", HF_BASES(Graphic), .module = "Platform")
HF_RECORD_DERIVED(Image, Graphic, sprite, type, fillMethod, fillAmount, fillOrigin, fillClockwise, preserveAspect)

}  // namespace platform
