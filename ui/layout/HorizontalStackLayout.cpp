/*
 * Splits the children into columns by preferred height, then places them column by column.
 * FormColumns fills sizes_ and columns_, which the width calculation and SetLayoutVertical both
 * rebuild before reading, as the rectangle's height may differ between the two passes. All
 * positioning waits for SetLayoutVertical, because even a child's x depends on how the height
 * splits the columns.
 */
#include "ui/layout/HorizontalStackLayout.h"

#include <algorithm>

#include "platform/ui/RectTransform.h"
#include "platform/ui/layout/LayoutUtility.h"

namespace game::layout {

void HorizontalStackLayout::FormColumns(float maxHeight) {
    const auto& children = RectChildren();
    sizes_.clear();
    for (const platform::RectTransform* child : children)
        sizes_.emplace_back(platform::LayoutUtility::GetPreferredWidth(*child),
                            platform::LayoutUtility::GetPreferredHeight(*child));
    columns_.clear();
    const float room = maxHeight - static_cast<float>(padding.Vertical());
    for (std::size_t i = 0; i < sizes_.size();) {
        // A column takes its first child unconditionally, so one taller than the room gets a
        // column and the loop still advances. With room 200, spacing 5 and heights of 60, the
        // column grows 60, 125, 190 and the fourth child starts a new one.
        Column column{i, 1, sizes_[i].x, sizes_[i].y};
        std::size_t next = i + 1;
        // A child joins while the column stays strictly inside the room.
        while (next < sizes_.size() && room > spacing.y + column.height + sizes_[next].y) {
            column.width = std::max(column.width, sizes_[next].x);
            column.height += sizes_[next].y + spacing.y;
            ++column.count;
            ++next;
        }
        columns_.push_back(column);
        i = next;
    }
}

void HorizontalStackLayout::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    FormColumns(Rect().Size().y);
    float width = static_cast<float>(padding.Horizontal());
    for (const Column& column : columns_) width += column.width;
    // The guard also keeps the unsigned size() - 1 from wrapping round when there are no columns.
    if (columns_.size() > 1) width += spacing.x * static_cast<float>(columns_.size() - 1);
    SetLayoutInputForAxis(width, width, 1, 0);
}

void HorizontalStackLayout::CalculateLayoutInputVertical() {
    float tallest = 0;
    // Asks only for the tallest single child, since the rest can move to further columns.
    for (const platform::RectTransform* child : RectChildren())
        tallest = std::max(tallest, platform::LayoutUtility::GetPreferredHeight(*child));
    const float height = tallest + static_cast<float>(padding.Vertical());
    SetLayoutInputForAxis(height, height, -1, 1);
}

void HorizontalStackLayout::SetLayoutHorizontal() {
    for (platform::RectTransform* child : RectChildren()) {
        child->anchorMin = platform::Vector2(0, 1);
        child->anchorMax = platform::Vector2(0, 1);
    }
}

void HorizontalStackLayout::SetLayoutVertical() {
    const float height = Rect().Size().y;
    FormColumns(height);
    const auto& children = RectChildren();
    const float room = height - static_cast<float>(padding.Vertical());
    float x = static_cast<float>(padding.left);
    for (const Column& column : columns_) {
        const float gaps = spacing.y * static_cast<float>(column.count - 1);
        // Gaps keep their size, so they are left out of the ratio: heights 40 and 50 with spacing
        // 10 in a room of 190 give (190 - 10) / 90 = 2.
        const float scale = fitCells ? (room - gaps) / (column.height - gaps) : 1.0f;
        float y = height / 2 + (column.height * scale - static_cast<float>(padding.top) +
                                static_cast<float>(padding.bottom)) * -0.5f;
        for (std::size_t i = column.first; i < column.first + column.count; ++i) {
            // The index fits both lists, because FormColumns has just built sizes_ from these same
            // children.
            platform::RectTransform& child = *children[i];
            const platform::Vector2 size = sizes_[i];
            SetChildAlongAxis(child, 0, x, fitCells ? column.width : size.x);
            SetChildAlongAxis(child, 1, y, scale * size.y);
            y += spacing.y + scale * size.y;
        }
        x += spacing.x + column.width;
    }
}

}  // namespace game::layout
