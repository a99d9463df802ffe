#pragma once
// Children in a row (horizontal) or a column (vertical), spaced by spacing.
//
// Along the main axis the sizes run from the children's min sizes to their
// preferred sizes as the room allows, and room beyond the preferred total goes
// to flexible children (or, with none, shifts the row by childAlignment).
// Across it each child takes the room between its min size and its preferred
// size (the whole room when flexible). A child's size is its own unless the
// group controls that axis; forcing expansion makes every child flexible.

#include "platform/codec/Record.h"
#include "platform/ui/layout/LayoutGroup.h"

namespace platform {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
    HF_TYPE_BODY(HorizontalOrVerticalLayoutGroup)
public:
    float spacing = 0;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool reverseArrangement = false;

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(const RectTransform& child, int axis, bool controlSize, bool forceExpand, float& min,
                       float& preferred, float& flexible) const;
};

HF_TYPE(HorizontalOrVerticalLayoutGroup, "Platform.UI.HorizontalOrVerticalLayoutGroup", HF_BASES(LayoutGroup),
        .module = "Platform")
HF_RECORD_DERIVED(HorizontalOrVerticalLayoutGroup, LayoutGroup, spacing, childForceExpandWidth, childForceExpandHeight,
                  childControlWidth, childControlHeight, reverseArrangement)

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    HF_TYPE_BODY(HorizontalLayoutGroup)
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

HF_TYPE(HorizontalLayoutGroup, "Platform.UI.HorizontalLayoutGroup", HF_BASES(HorizontalOrVerticalLayoutGroup),
        .module = "Platform")
HF_RECORD_DERIVED(HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup)

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    HF_TYPE_BODY(VerticalLayoutGroup)
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

HF_TYPE(VerticalLayoutGroup, "Platform.UI.VerticalLayoutGroup", HF_BASES(HorizontalOrVerticalLayoutGroup),
        .module = "Platform")
HF_RECORD_DERIVED(VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup)

}  // namespace platform
