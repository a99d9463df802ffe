/*
 * Collects the children a layout group may place, stores the group's own totals per axis (0
 * horizontal, 1 vertical) and does the placing arithmetic. CalculateLayoutInputHorizontal has to
 * run before the other steps, because it alone refills the child list they share. Totals go in
 * through SetLayoutInputForAxis and come out through the size getters that a parent layout reads.
 */
#include "platform/ui/layout/LayoutGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/layout/LayoutUtility.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/detail/Lookup.h"

namespace platform {

RectTransform& LayoutGroup::Rect() const {
    return *detail::ComponentOf<RectTransform>(*this);
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren_.clear();
    for (Transform* child : GetTransform().Children()) {
        if (!child->GetGameObject().ActiveInHierarchy()) continue;
        auto* rect = detail::ComponentOf<RectTransform>(child->GetGameObject());
        if (!rect || LayoutUtility::IsIgnored(*rect)) continue;
        rectChildren_.push_back(rect);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int anchor = static_cast<int>(childAlignment);
    // The anchor counts in rows of three, so value 5 gives 1 horizontally (5 % 3 = 2) and 0.5
    // vertically (5 / 3 = 1).
    return axis == 0 ? static_cast<float>(anchor % 3) * 0.5f : static_cast<float>(anchor / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
    const float available = Rect().Size()[axis];
    const float surplus = available - required;
    // With 100 available, padding 10 on both sides and content of 40, the surplus is 40, so
    // centred content starts at 10 + 20 = 30. Content that is too big makes the surplus negative
    // and, unless aligned to the start, begins before the padding.
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
    SetChildAlongAxis(child, axis, pos, child.sizeDelta[axis]);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    // Children of a group hang from its top left corner on both axes; each axis's
    // pass sets its own size and position.
    child.anchorMin = Vector2(0, 1);
    child.anchorMax = Vector2(0, 1);
    child.sizeDelta[axis] = size;
    // The position is that of the pivot, and y points up: pos 10, size 20 and pivot 0.5 give 20 on
    // x but -20 on y.
    child.anchoredPosition[axis] = axis == 0 ? pos + size * child.pivot[axis] : -pos - size * (1.0f - child.pivot[axis]);
}

}  // namespace platform
