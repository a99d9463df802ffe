#pragma once
// Rectangle layout for the developer canvas: a rectangle split into columns
// or rows with a gap ("space") between neighbours.

#include <optional>
#include <vector>

#include "platform/engine/math/Rect.h"

namespace game::RectLayout {

// Non-negative width and height, same corner.
platform::Rect Abs(platform::Rect rect);
// x with y, width with height.
platform::Rect Transpose(platform::Rect rect);
// 1: the rectangle; 2: halves of (width - space) / 2; 3: thirds of
// (width - 2 space) / 3; any other count: equal weights.
std::vector<platform::Rect> Columns(platform::Rect rect, int count, float space);
// Column i is fixed[i] + unit * weights[i] wide (fixed widths default to 0),
// unit = (width - sum of fixed - (n - 1) space) / sum of weights, or 0 when
// the weights sum to 0 or less; the next column starts after it and the space
// when the column has a fixed width or weight above 0. No weights throws
// ArgumentError("Weights is null. You must specify it").
std::vector<platform::Rect> Columns(platform::Rect rect, const std::optional<std::vector<float>>& weights,
                                    const std::vector<float>& fixedWidths, float space);
// The same along the height.
std::vector<platform::Rect> Rows(platform::Rect rect, int count, float space);
std::vector<platform::Rect> Rows(platform::Rect rect, const std::optional<std::vector<float>>& weights,
                                 const std::vector<float>& fixedHeights, float space);

} // namespace game::RectLayout
