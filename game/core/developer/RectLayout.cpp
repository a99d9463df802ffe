/*
 * Splits a rectangle into columns or rows with gaps between them. Small counts are computed
 * directly, while larger ones go through the weighted overload with equal weights. Rows have no
 * arithmetic of their own: they are columns of the transposed rectangle, transposed back.
 */
#include "game/core/developer/RectLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/Errors.h"

namespace game::RectLayout {

platform::Rect Abs(platform::Rect rect) { return {rect.x, rect.y, std::fabs(rect.width), std::fabs(rect.height)}; }

platform::Rect Transpose(platform::Rect rect) { return {rect.y, rect.x, rect.height, rect.width}; }

std::vector<platform::Rect> Columns(platform::Rect rect, int count, float space) {
    if (count == 1) return {rect};
    if (count == 2) {
        const float w = (rect.width - space) / 2;
        return {{rect.x, rect.y, w, rect.height}, {rect.x + w + space, rect.y, w, rect.height}};
    }
    if (count == 3) {
        const float w = (rect.width - 2 * space) / 3;
        return {{rect.x, rect.y, w, rect.height},
                {rect.x + w + space, rect.y, w, rect.height},
                {rect.x + 2 * (w + space), rect.y, w, rect.height}};
    }
    // Clamping keeps a negative count from turning into a huge size; zero or less gives an empty
    // result.
    return Columns(rect, std::vector<float>(static_cast<std::size_t>(std::max(count, 0)), 1.0f), {}, space);
}

std::vector<platform::Rect> Columns(platform::Rect rect, const std::optional<std::vector<float>>& weights,
                                    const std::vector<float>& fixedWidths, float space) {
    // Only absent weights throw. A present but empty list returns no columns.
    if (!weights) throw platform::ArgumentError("Weights is null. You must specify it");
    const std::size_t n = weights->size();
    // The fixed widths may be shorter than the weights; entries beyond the number of weights are
    // ignored.
    auto fixed = [&](std::size_t i) { return i < fixedWidths.size() ? fixedWidths[i] : 0.0f; };
    float weightSum = 0, fixedSum = 0;
    for (std::size_t i = 0; i < n; ++i) {
        weightSum += (*weights)[i];
        fixedSum += fixed(i);
    }
    // n is unsigned, so n - 1 would wrap around for an empty list.
    const float gaps = n > 0 ? static_cast<float>(n - 1) * space : 0.0f;
    // With width 100, weights 1 and 3, one fixed width of 20 and space 4, unit is (100 - 20 - 4) /
    // 4 = 19. The columns are 39 and 57 wide, at x 0 and 43.
    const float unit = weightSum > 0 ? (rect.width - fixedSum - gaps) / weightSum : 0.0f;
    std::vector<platform::Rect> columns;
    float x = rect.x;
    for (std::size_t i = 0; i < n; ++i) {
        const float width = fixed(i) + unit * (*weights)[i];
        columns.push_back({x, rect.y, width, rect.height});
        x += width;
        if (fixed(i) > 0 || (*weights)[i] > 0) x += space;
    }
    return columns;
}

namespace {
std::vector<platform::Rect> TransposeAll(std::vector<platform::Rect> rects) {
    for (platform::Rect& r : rects) r = Transpose(r);
    return rects;
}
}  // namespace

std::vector<platform::Rect> Rows(platform::Rect rect, int count, float space) {
    // Four rows in a height of 100 with space 4 are 22 high, at y 0, 26, 52 and 78.
    return TransposeAll(Columns(Transpose(rect), count, space));
}

std::vector<platform::Rect> Rows(platform::Rect rect, const std::optional<std::vector<float>>& weights,
                                 const std::vector<float>& fixedHeights, float space) {
    return TransposeAll(Columns(Transpose(rect), weights, fixedHeights, space));
}

} // namespace game::RectLayout
