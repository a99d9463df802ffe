#pragma once
// The base of layout groups: it sizes and places its active children that have
// a rect transform and are not ignored. The steps run in the layout pass:
// CalculateLayoutInputHorizontal (children's first), SetLayoutHorizontal, then
// the same vertically. A custom group overrides the steps and uses the helpers.

#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/ui/layout/LayoutInterfaces.h"
#include "platform/ui/widgets/TextAnchor.h"

namespace platform {

class RectTransform;

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }
};
HF_RECORD(RectOffset, left, right, top, bottom)

class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutGroup {
    HF_TYPE_BODY(LayoutGroup)
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Gathers the children; groups add their horizontal sizes.
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override {}
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}

    float MinWidth() const override { return totalMin_[0]; }
    float PreferredWidth() const override { return totalPreferred_[0]; }
    float FlexibleWidth() const override { return totalFlexible_[0]; }
    float MinHeight() const override { return totalMin_[1]; }
    float PreferredHeight() const override { return totalPreferred_[1]; }
    float FlexibleHeight() const override { return totalFlexible_[1]; }

    const std::vector<RectTransform*>& RectChildren() const { return rectChildren_; }

protected:
    RectTransform& Rect() const;
    float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    // Where content of the given size starts on an axis, after padding and
    // alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // 0, 0.5 or 1: the alignment's share of the free space on an axis.
    float GetAlignmentOnAxis(int axis) const;
    // Anchors the child to the top left and places it pos from that edge,
    // with the given size or its own.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos);
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);

private:
    std::vector<RectTransform*> rectChildren_;
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
};

HF_TYPE(LayoutGroup, "Platform.UI.LayoutGroup", HF_BASES(Behaviour), .module = "Platform")
HF_RECORD(LayoutGroup, padding, childAlignment)

}  // namespace platform
