/*
 * Derives one cell length from the target's rectangle and writes it to the grid as cell size and
 * spacing.
 */
#include "ui/layout/GridCellFitter.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/layout/GridLayoutGroup.h"

namespace game::layout {

void GridCellFitter::Refresh() {
    // The cast also yields null for an unset target.
    auto* grid = dynamic_cast<platform::GridLayoutGroup*>(target.Get());
    if (!grid) return;
    const auto* rect = grid->GetGameObject().GetComponent<platform::RectTransform>();
    if (!rect) return;
    const platform::Vector2 size = rect->Size();
    const float step = spacingRatio + 1;
    // Width 540, 5 columns and ratio 0.1 give 540 / 5.4 = 100: five cells plus four gaps of 10.
    float cell = size.x / (step * static_cast<float>(columns - 1) + 1);
    if (rows != 0) cell = std::min(cell, size.y / (step * static_cast<float>(rows - 1) + 1));
    grid->cellSize = {cell, cell * cellAspect};
    grid->spacing = {cell * spacingRatio, cell * spacingRatio};
}

}  // namespace game::layout
