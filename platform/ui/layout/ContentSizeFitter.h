#pragma once
// Sizes its own rectangle to its min or preferred layout size, per axis, in the
// layout pass (anchors kept).

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/ui/layout/LayoutInterfaces.h"

namespace platform {

class ContentSizeFitter : public Behaviour, public ILayoutSelfController {
    HF_TYPE_BODY(ContentSizeFitter)
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

private:
    void Fit(int axis);
};

HF_TYPE(ContentSizeFitter, "Platform.UI.ContentSizeFitter", HF_BASES(Behaviour), .module = "Platform")
HF_RECORD(ContentSizeFitter, horizontalFit, verticalFit)

}  // namespace platform
