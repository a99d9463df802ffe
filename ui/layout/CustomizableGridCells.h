#pragma once
// Chooses a grid's cell size, spacing and constraint count from the number of
// its visible children (children whose own active flag is set, whether or not
// the panel itself shows): the first size component whose inclusive range
// holds the count wins; with none matching the entry's defaults apply, and
// with no components at all the grid gets zero cells, zero spacing and one
// line. It refits when its children change and whenever the layout asks for
// its horizontal sizes (which a change of its own size brings about).

#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector2.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/layout/LayoutInterfaces.h"

namespace game::layout {

class AdvancedGridLayout;

struct GridSizeComponent {
    int constraintCount = 0;
    // (minimum, maximum), both inclusive.
    platform::Vector2 childCountRange;
    platform::Vector2 cellSize;
    platform::Vector2 spacing;
};
HF_RECORD(GridSizeComponent, constraintCount, childCountRange, cellSize, spacing)

struct GridSizeEntry {
    platform::Vector2 defaultCellSize;
    platform::Vector2 defaultSpacing;
    int defaultConstraintCount = 0;
    std::vector<GridSizeComponent> components;
};
HF_RECORD(GridSizeEntry, defaultCellSize, defaultSpacing, defaultConstraintCount, components)

class CustomizableGridCells : public platform::Behaviour, public platform::ILayoutElement {
    HF_TYPE_BODY(CustomizableGridCells)
public:
    // The grid on this object when none is set.
    platform::WeakRef<AdvancedGridLayout> grid;
    GridSizeEntry sizes;

    int VisibleChildCount() const;
    void Refit();

    void Awake() override;
    void OnTransformChildrenChanged() override { Refit(); }
    void CalculateLayoutInputHorizontal() override { Refit(); }
    void CalculateLayoutInputVertical() override {}
    // It only drives the grid; it has no size of its own to report.
    int LayoutPriority() const override { return -2147483647 - 1; }
};
HF_TYPE(CustomizableGridCells, "Survival.UI.CustomizableGridCells", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(CustomizableGridCells, grid, sizes)

}  // namespace game::layout
