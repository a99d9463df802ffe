#pragma once
// A grid laid out as the toolkit's grid, each cell shifted by its offsets:
// with Sx(k) and Sy(k) the sums of the x and y values of the first k offsets
// (the whole list when it is shorter), the cell in column c and row r starts at
//   x = start x + Sx(c) + (cell width + Sx(r) + spacing x) * c
//   y = start y + Sy(r) + (cell height + spacing y) * r.
// The stations' window staggers its ingredient rows with it.

#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/math/Vector2.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/ui/layout/GridLayoutGroup.h"

namespace game::layout {

class OffsetGridLayout : public platform::GridLayoutGroup {
    HF_TYPE_BODY(OffsetGridLayout)
public:
    std::vector<platform::Vector2> offsets;

    // The sum of the first `count` offsets.
    platform::Vector2 OffsetSum(int count) const;

protected:
    platform::Vector2 CellStart(int column, int row, platform::Vector2 start) const override;
};
HF_TYPE(OffsetGridLayout, "Survival.UI.OffsetGridLayout", HF_BASES(platform::GridLayoutGroup), .module = "Game")
HF_RECORD_DERIVED(OffsetGridLayout, platform::GridLayoutGroup, offsets)

}  // namespace game::layout
