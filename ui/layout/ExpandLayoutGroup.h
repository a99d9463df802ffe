#pragma once
// A row (axis Horizontal) or a column (axis Vertical) in which every child
// counts as flexible (a flexible size of at least 1), so the room beyond the
// preferred sizes is always shared out. With expandFactor above 1 the group
// also sets the children's sizes; at 1 or below it only moves them.
// The children's scale is not taken into account.

#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/ui/layout/GridLayoutGroup.h"
#include "platform/ui/layout/LayoutGroup.h"

namespace game::layout {

class ExpandLayoutGroup : public platform::LayoutGroup {
    HF_TYPE_BODY(ExpandLayoutGroup)
public:
    float Spacing() const { return spacing; }
    void SetSpacing(float value) { spacing = value; }

    float spacing = 0;
    platform::GridLayoutGroup::Axis axis = platform::GridLayoutGroup::Axis::Horizontal;
    float expandFactor = 1;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1); }

private:
    struct ChildSizes {
        float min = 0;
        float preferred = 0;
        float flexible = 1;
    };
    static ChildSizes SizesOf(const platform::RectTransform& child, int layoutAxis);
    bool IsMainAxis(int layoutAxis) const { return layoutAxis == static_cast<int>(axis); }
    void CalcAlongAxis(int layoutAxis);
    void SetChildrenAlongAxis(int layoutAxis);
};
HF_TYPE(ExpandLayoutGroup, "Survival.UI.ExpandLayoutGroup", HF_BASES(platform::LayoutGroup), .module = "Game")
HF_RECORD_DERIVED(ExpandLayoutGroup, platform::LayoutGroup, spacing, axis, expandFactor)

}  // namespace game::layout
