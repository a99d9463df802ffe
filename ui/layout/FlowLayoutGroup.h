#pragma once
// Places its children one after another, each at its own size, and wraps to a
// new line when the next child would not fit: rows that wrap downwards when
// horizontal, columns that wrap to the right when vertical. The cell size only
// feeds the group's own minimum and preferred size and the cell counts. Every
// pass starts its running offsets afresh, so a wrap measures only the children
// of its own line.

#include "platform/codec/Record.h"
#include "platform/engine/math/Vector2.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/ui/layout/LayoutGroup.h"

namespace game::layout {

class FlowLayoutGroup : public platform::LayoutGroup {
    HF_TYPE_BODY(FlowLayoutGroup)
public:
    platform::Vector2 CellSize{100, 100};
    platform::Vector2 Spacing{0, 0};
    bool Horizontal = true;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { Place(); }
    void SetLayoutVertical() override { Place(); }

    // The counts of the last pass, kept for inspection.
    int CellsPerRow() const { return cellsPerRow_; }
    int CellsPerColumn() const { return cellsPerColumn_; }
    int ActualColumns() const { return actualColumns_; }
    int ActualRows() const { return actualRows_; }

private:
    void Place();

    int cellsPerRow_ = 1;
    int cellsPerColumn_ = 1;
    int actualColumns_ = 0;
    int actualRows_ = 0;
};
HF_TYPE(FlowLayoutGroup, "Survival.UI.FlowLayoutGroup", HF_BASES(platform::LayoutGroup), .module = "Game")
HF_RECORD_DERIVED(FlowLayoutGroup, platform::LayoutGroup, CellSize, Spacing, Horizontal)

}  // namespace game::layout
