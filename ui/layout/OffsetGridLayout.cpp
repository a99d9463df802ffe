/*
 * Shifts the plain grid's cells by running totals of the offset list: CellStart asks OffsetSum for
 * one total by column and one by row.
 */
#include "ui/layout/OffsetGridLayout.h"

#include <algorithm>

namespace game::layout {

platform::Vector2 OffsetGridLayout::OffsetSum(int count) const {
    platform::Vector2 sum;
    // A negative count gives a zero sum, and a count past the end adds the whole list once.
    const int n = std::min<int>(std::max(count, 0), static_cast<int>(offsets.size()));
    for (int i = 0; i < n; ++i) sum = sum + offsets[static_cast<std::size_t>(i)];
    return sum;
}

platform::Vector2 OffsetGridLayout::CellStart(int column, int row, platform::Vector2 start) const {
    const platform::Vector2 byColumn = OffsetSum(column);
    const platform::Vector2 byRow = OffsetSum(row);
    const float c = static_cast<float>(column);
    const float r = static_cast<float>(row);
    // The row's x total widens the column pitch, so it moves column 2 twice as far as column 1 and
    // leaves column 0 where it was.
    return {start.x + byColumn.x + (cellSize.x + byRow.x + spacing.x) * c,
            start.y + byRow.y + (cellSize.y + spacing.y) * r};
}

}  // namespace game::layout
