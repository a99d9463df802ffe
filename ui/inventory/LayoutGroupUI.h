#pragma once
// The grid of a collection's slot views: fixed-size cells, a fixed number of
// columns wide, filled row by row from a chosen corner. A collection that holds
// it takes its column count and marks it dirty when its slots change.
//
// The vertical pass places the children; the cells that do not fit in the
// rectangle's height are still placed, below the last row that fits.

#include <cstdint>

#include "platform/codec/Record.h"
#include "platform/engine/math/Vector2.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/ui/layout/LayoutGroup.h"

namespace game::inventory {

class LayoutGroupUI : public platform::LayoutGroup {
    HF_TYPE_BODY(LayoutGroupUI)
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };

    Corner startCorner() const { return startCorner_; }
    void startCorner(Corner value);
    platform::Vector2 cellSize() const { return cellSize_; }
    void cellSize(platform::Vector2 value);
    platform::Vector2 spacing() const { return spacing_; }
    void spacing(platform::Vector2 value);
    int columns() const { return columns_; }
    // Any value below 2 stores 1.
    void columns(int value);
    // Columns and fitting rows of the last placing pass.
    int cellsX() const { return cellsX_; }
    int cellsY() const { return cellsY_; }

    // Marks the layout for a rebuild in the next layout phase.
    void SetDirty();

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override;
    void SetLayoutVertical(bool forceRebuild);

private:
    HF_RECORD_FRIEND(LayoutGroupUI)
    // Scene fields "startCorner", "cellSize", "spacing" and "columns".
    Corner startCorner_ = Corner::UpperLeft;
    platform::Vector2 cellSize_{100, 100};
    platform::Vector2 spacing_{0, 0};
    int columns_ = 5;
    int Columns() const { return columns_ < 1 ? 1 : columns_; }

    int cellsX_ = 0;
    int cellsY_ = 0;
};
HF_TYPE(LayoutGroupUI, "Inventory.UI.LayoutGroupUI", HF_BASES(platform::LayoutGroup), .module = "Game")
constexpr auto HfRecordDescribe(::platform::RecordTag<LayoutGroupUI>) noexcept {
    using ::platform::detail::MakeRecordField;
    return ::platform::detail::MakeDerivedRecord(
        ::platform::RecordTag<LayoutGroupUI>{}, ::platform::RecordTag<platform::LayoutGroup>{}, "LayoutGroupUI",
        MakeRecordField("startCorner", &LayoutGroupUI::startCorner_),
        MakeRecordField("cellSize", &LayoutGroupUI::cellSize_), MakeRecordField("spacing", &LayoutGroupUI::spacing_),
        MakeRecordField("columns", &LayoutGroupUI::columns_));
}

}  // namespace game::inventory
