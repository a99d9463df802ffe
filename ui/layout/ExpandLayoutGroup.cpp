/*
 * Lays out children one axis at a time in two steps: CalcAlongAxis folds their sizes into group
 * totals, and SetChildrenAlongAxis reads those totals back to divide the actual rectangle. The
 * input step for an axis must therefore run before the set step for it. Both steps measure through
 * SizesOf, so they apply the same floor to flexible sizes. Across the main axis, children are
 * fitted one by one and the totals are not read.
 */
#include "ui/layout/ExpandLayoutGroup.h"

#include <algorithm>

#include "platform/ui/RectTransform.h"
#include "platform/ui/layout/LayoutUtility.h"

namespace game::layout {

namespace {
// The engine's clamp: below lo gives lo, else above hi gives hi.
float Clamp(float value, float lo, float hi) {
    if (value < lo) return lo;
    if (value > hi) return hi;
    return value;
}
}  // namespace

ExpandLayoutGroup::ChildSizes ExpandLayoutGroup::SizesOf(const platform::RectTransform& child, int layoutAxis) {
    ChildSizes sizes;
    sizes.min = platform::LayoutUtility::GetMinSize(child, layoutAxis);
    sizes.preferred = platform::LayoutUtility::GetPreferredSize(child, layoutAxis);
    sizes.flexible = std::max(platform::LayoutUtility::GetFlexibleSize(child, layoutAxis), 1.0f);
    return sizes;
}

void ExpandLayoutGroup::CalculateLayoutInputHorizontal() {
    // The base class's step runs before CalcAlongAxis reads RectChildren().
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0);
}

void ExpandLayoutGroup::CalcAlongAxis(int layoutAxis) {
    const float pad = static_cast<float>(layoutAxis == 0 ? padding.Horizontal() : padding.Vertical());
    float totalMin = pad;
    float totalPreferred = pad;
    float totalFlexible = 0;
    const bool main = IsMainAxis(layoutAxis);
    for (const platform::RectTransform* child : RectChildren()) {
        const ChildSizes sizes = SizesOf(*child, layoutAxis);
        if (main) {
            totalMin += sizes.min + spacing;
            totalPreferred += sizes.preferred + spacing;
            totalFlexible += sizes.flexible;
        } else {
            totalMin = std::max(totalMin, sizes.min + pad);
            totalPreferred = std::max(totalPreferred, sizes.preferred + pad);
            totalFlexible = std::max(totalFlexible, sizes.flexible);
        }
    }
    // The loop adds one spacing per child, but n children have n - 1 gaps. Padding 10, spacing 5
    // and two minimums of 20 give 10 + 25 + 25 - 5 = 55.
    if (main && !RectChildren().empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    // Raising preferred to at least the minimum keeps the divisor of the interpolation in
    // SetChildrenAlongAxis from going negative.
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, layoutAxis);
}

void ExpandLayoutGroup::SetChildrenAlongAxis(int layoutAxis) {
    const float size = Rect().Size()[layoutAxis];
    const float alignment = GetAlignmentOnAxis(layoutAxis);
    const float pad = static_cast<float>(layoutAxis == 0 ? padding.Horizontal() : padding.Vertical());
    const bool sets = expandFactor > 1;
    if (!IsMainAxis(layoutAxis)) {
        const float inner = size - pad;
        for (platform::RectTransform* child : RectChildren()) {
            const ChildSizes sizes = SizesOf(*child, layoutAxis);
            // Clamp tests the lower bound first, so a child whose minimum exceeds the inner room
            // keeps that minimum and overflows.
            const float space = Clamp(inner, sizes.min, sizes.flexible > 0 ? size : sizes.preferred);
            const float offset = GetStartOffset(layoutAxis, space);
            if (sets) {
                SetChildAlongAxis(*child, layoutAxis, offset, space);
            } else {
                // Only the position changes here: at alignment 0.5, a child of 60 in a space of
                // 100 is shifted by 20.
                SetChildAlongAxis(*child, layoutAxis, offset + alignment * (space - child->Size()[layoutAxis]));
            }
        }
        return;
    }
    float pos = static_cast<float>(layoutAxis == 0 ? padding.left : padding.top);
    const float totalMin = GetTotalMinSize(layoutAxis);
    const float totalPreferred = GetTotalPreferredSize(layoutAxis);
    const float totalFlexible = GetTotalFlexibleSize(layoutAxis);
    const float surplus = size - totalPreferred;
    float multiplier = 0;
    if (surplus > 0) {
        if (totalFlexible == 0) {
            pos = GetStartOffset(layoutAxis, totalPreferred - pad);
        } else if (totalFlexible > 0) {
            // The smaller quotient wins: a surplus of 100 with a flexible total of 2 gives 50 at
            // expandFactor 1, but 25 at expandFactor 4.
            multiplier = std::min(surplus / totalFlexible, surplus / expandFactor);
        }
    }
    // Equal totals leave nothing to interpolate and would make the divisor zero.
    const float lerp =
        totalMin == totalPreferred ? 0.0f : Clamp((size - totalMin) / (totalPreferred - totalMin), 0.0f, 1.0f);
    for (platform::RectTransform* child : RectChildren()) {
        const ChildSizes sizes = SizesOf(*child, layoutAxis);
        // Two children of minimum 50, preferred 100 and flexible 1, without padding or spacing,
        // get 75 each in a width of 150 (lerp 0.5). In 300, at expandFactor 1, they get 100 + 50
        // each.
        const float childSize = sizes.min + lerp * (sizes.preferred - sizes.min) + multiplier * sizes.flexible;
        const float current = child->Size()[layoutAxis];
        if (sets) {
            SetChildAlongAxis(*child, layoutAxis, pos + alignment * (expandFactor * childSize - current), childSize);
        } else {
            SetChildAlongAxis(*child, layoutAxis, pos + alignment * (childSize - current));
        }
        pos += childSize + spacing;
    }
}

}  // namespace game::layout
