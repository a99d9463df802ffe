/*
 * Counts the active children, picks the size settings that match and hands them to the grid
 * through SetGrid. Refit counts afresh on every call and does nothing while the grid reference
 * resolves to no object.
 */
#include "ui/layout/CustomizableGridCells.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "ui/layout/AdvancedGridLayout.h"

namespace game::layout {

void CustomizableGridCells::Awake() {
    if (!grid.Get()) grid = platform::WeakRef<AdvancedGridLayout>(GetGameObject().GetComponent<AdvancedGridLayout>());
}

int CustomizableGridCells::VisibleChildCount() const {
    const platform::Transform& own = GetTransform();
    int count = 0;
    for (int i = 0; i < own.ChildCount(); ++i)
        if (own.GetChild(i)->GetGameObject().ActiveSelf()) ++count;
    return count;
}

void CustomizableGridCells::Refit() {
    AdvancedGridLayout* target = grid.Get();
    if (!target) return;
    const float count = static_cast<float>(VisibleChildCount());
    for (const GridSizeComponent& component : sizes.components) {
        // Order matters where ranges overlap: with (1, 4) listed before (4, 8), a count of 4 takes
        // the first.
        if (component.childCountRange.x <= count && count <= component.childCountRange.y) {
            target->SetGrid(component.cellSize, component.spacing, component.constraintCount);
            return;
        }
    }
    // Reached only when no range matched, which includes an empty list because the loop then never
    // runs.
    if (sizes.components.empty())
        target->SetGrid({0, 0}, {0, 0}, 1);
    else
        target->SetGrid(sizes.defaultCellSize, sizes.defaultSpacing, sizes.defaultConstraintCount);
}

}  // namespace game::layout
