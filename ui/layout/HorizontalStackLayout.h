#pragma once
// Stacks its children top to bottom in columns, by their preferred sizes, and
// starts a new column to the right when the next child no longer fits in the
// height. Each column is centred vertically; with fitCells the children of a
// column are scaled to fill the height and take the column's width.

#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/math/Vector2.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/ui/layout/LayoutGroup.h"

namespace game::layout {

class HorizontalStackLayout : public platform::LayoutGroup {
    HF_TYPE_BODY(HorizontalStackLayout)
public:
    platform::Vector2 spacing{5, 5};
    bool fitCells = false;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    // One column: the children [first, first + count), its width and stacked height.
    struct Column {
        std::size_t first = 0;
        std::size_t count = 0;
        float width = 0;
        float height = 0;
    };
    // The columns for a height of maxHeight, from the children's preferred sizes.
    void FormColumns(float maxHeight);

    // Reused between passes so a pass allocates nothing once warm.
    std::vector<platform::Vector2> sizes_;
    std::vector<Column> columns_;
};
HF_TYPE(HorizontalStackLayout, "Survival.UI.HorizontalStackLayout", HF_BASES(platform::LayoutGroup), .module = "Game")
HF_RECORD_DERIVED(HorizontalStackLayout, platform::LayoutGroup, spacing, fitCells)

}  // namespace game::layout
