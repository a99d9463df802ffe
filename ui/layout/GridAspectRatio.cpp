/*
 * Takes the grid from its own object when none is set, and on request derives cell height from
 * width: 100 at ratio 1.5 gives 150.
 */
#include "ui/layout/GridAspectRatio.h"

#include "platform/engine/GameObject.h"

namespace game::layout {

void GridAspectRatio::Reset() {
    grid = GetGameObject().GetComponent<platform::GridLayoutGroup>();
}

void GridAspectRatio::Awake() {
    if (!grid) Reset();
}

void GridAspectRatio::UpdateCellSize() {
    if (platform::GridLayoutGroup* target = grid.Get())
        target->cellSize = platform::Vector2(target->cellSize.x, target->cellSize.x * ratio);
}

}  // namespace game::layout
