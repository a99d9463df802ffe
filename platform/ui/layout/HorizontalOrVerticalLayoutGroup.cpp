/*
 * Lays children out in a single row or column. CalcAlongAxis gathers the children's sizes into the
 * group's min, preferred and flexible totals, and SetChildrenAlongAxis later shares out the real
 * size by those totals, so the totals for an axis must be computed first. Both treat the stacking
 * axis, where sizes add up, apart from the cross axis, where children are measured independently.
 * They take child sizes from GetChildSizes, which keeps measuring and placing consistent.
 */
#include "platform/ui/layout/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "platform/engine/math/Mathf.h"
#include "platform/ui/layout/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    // A child whose size is not controlled keeps its sizeDelta, which stands as both min and
    // preferred so that it can neither shrink nor grow.
    if (!controlSize) {
        min = child.sizeDelta[axis];
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Force expand gives each child a weight of at least 1 but leaves a larger weight alone, so a
    // child with 2 still gets twice the share.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding = static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0;
    // True on the cross axis: a vertical group asked about axis 0, or a horizontal one about axis
    // 1.
    const bool alongOtherAxis = isVertical != (axis == 1);
    const auto& children = RectChildren();
    for (const RectTransform* child : children) {
        float min = 0, preferred = 0, flexible = 0;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    // The loop added a spacing after every child, one too many: three children of 50 spaced by 10
    // sum to 180 and end at 170, plus padding. An empty group added none and keeps just its
    // padding.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = Rect().Size()[axis];
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const float alignment = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical != (axis == 1);
    const float combinedPadding = static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
    const auto& children = RectChildren();
    const auto count = children.size();
    auto childAt = [&](std::size_t i) -> RectTransform& {
        // Reversal changes only the order of placement: of three children, step 0 takes index 2.
        return *children[reverseArrangement ? count - 1 - i : i];
    };

    if (alongOtherAxis) {
        const float inner = size - combinedPadding;
        for (std::size_t i = 0; i < count; ++i) {
            RectTransform& child = childAt(i);
            float min = 0, preferred = 0, flexible = 0;
            GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
            // With inner 180, min 50 and preferred 100, a child without flexible size gets 100 and
            // a flexible one 180. If inner is below min, the child keeps min and overflows.
            const float required = Mathf::Clamp(inner, min, flexible > 0 ? size : preferred);
            const float start = GetStartOffset(axis, required);
            if (controlSize) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                const float offsetInCell = (required - child.sizeDelta[axis]) * alignment;
                SetChildAlongAxis(child, axis, start + offsetInCell);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float flexibleMultiplier = 0;
    // Room beyond the preferred total goes to the flexible children by weight: a surplus of 60
    // over a total weight of 3 gives 20 per unit, so weight 2 gains 40. With no flexible child,
    // the whole block is shifted by the alignment instead.
    const float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0) {
        if (GetTotalFlexibleSize(axis) == 0) {
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - combinedPadding);
        } else {
            flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
        }
    }
    float minMaxLerp = 0;
    // Between the min and preferred totals, children grow in step: size 150 with totals 100 and
    // 200 gives 0.5. Below the min total the clamp yields 0, so children stay at min and overflow.
    // Equal totals are skipped because they would divide by zero.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    for (std::size_t i = 0; i < count; ++i) {
        RectTransform& child = childAt(i);
        float min = 0, preferred = 0, flexible = 0;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        const float childSize = Mathf::Lerp(min, preferred, minMaxLerp) + flexible * flexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            // The child keeps its size and is aligned inside its slot: a slot of 100, a child of
            // 60 and alignment 0.5 shift it by 20.
            const float offsetInCell = (childSize - child.sizeDelta[axis]) * alignment;
            SetChildAlongAxis(child, axis, pos + offsetInCell);
        }
        // Advances by the slot, not by the child's own size, so an uncontrolled child still holds
        // its full share.
        pos += childSize + spacing;
    }
}

}  // namespace platform
