#pragma once
// Sizes a grid's square-ish cells and spacing so that `columns` by `rows`
// cells fill its rectangle: cell = min(width / ((ratio + 1) * (columns - 1) + 1),
// height / ((ratio + 1) * (rows - 1) + 1)), the height term left out with rows 0;
// cells are (cell, cell * cellAspect), spacing cell * ratio both ways. A
// target that is not a grid layout is left alone.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/layout/LayoutGroup.h"

namespace game::layout {

class GridCellFitter : public platform::Behaviour {
    HF_TYPE_BODY(GridCellFitter)
public:
    platform::WeakRef<platform::LayoutGroup> target;
    int columns = 5;
    int rows = 5;
    float spacingRatio = 0.1f;
    // Height over width.
    float cellAspect = 1;

    void Refresh();
    void Start() override { Refresh(); }
};
HF_TYPE(GridCellFitter, "Survival.UI.GridCellFitter", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(GridCellFitter, target, columns, rows, spacingRatio, cellAspect)

}  // namespace game::layout
