/*
 * Resizes the object's own rectangle, one axis per call, to the minimum or preferred size that
 * LayoutUtility reports for it.
 */
#include "platform/ui/layout/ContentSizeFitter.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/layout/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void ContentSizeFitter::Fit(int axis) {
    const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    RectTransform* rect = GetComponent<RectTransform>();
    // An unconstrained axis keeps the size it has.
    if (mode == FitMode::Unconstrained || !rect) return;
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                                : LayoutUtility::GetPreferredSize(*rect, axis);
    rect->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

}  // namespace platform
