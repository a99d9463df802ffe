/*
 * Lays out a pick source's items in reused cells and tracks which one is selected. Fill shows the
 * item the slot already holds, else the owned candidates, else the title, and sets activeCells_,
 * the bound within which snapping and stepping work. Drags and steps both end in SnapTo, which
 * moves the content and announces the cell's id through SelectionChanged. Both Fill and SnapTo
 * kill the content's running tween before they set a new offset.
 */
#include "screens/inventory/storage/StorageItemStrip.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Numeric.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/layout/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "screens/hud/rewards/RewardIconCatalog.h"
#include "screens/inventory/storage/IStoragePickSource.h"
#include "screens/inventory/storage/StorageItemCell.h"

namespace game::inventory {

void StorageItemStrip::Start() { MeasureStep(); }

// One step is the template's width plus the layout's spacing: 100 wide with a spacing of 10 gives
// 110. It is measured in Start, and as long as it is 0 SnapIndex answers 0.
void StorageItemStrip::MeasureStep() {
    const StorageItemCell* cell = cellTemplate.Get();
    const platform::RectTransform* rect = cell ? cell->GetGameObject().GetComponent<platform::RectTransform>() : nullptr;
    const platform::HorizontalOrVerticalLayoutGroup* group = layout.Get();
    stepWidth_ = (rect ? rect->rect().width : 0.0f) + (group ? group->spacing : 0.0f);
}

hud::RewardIconCatalog* StorageItemStrip::Icons() {
    if (!iconCatalog) iconCatalog = platform::Resources::Load<hud::RewardIconCatalog>(hud::RewardIconCatalog::kResource);
    return iconCatalog;
}

std::vector<StorageItemCell*> StorageItemStrip::Cells() const {
    std::vector<StorageItemCell*> cells;
    for (const auto& cell : cells_)
        if (StorageItemCell* live = cell.Get()) cells.push_back(live);
    return cells;
}

// Makes the missing cells up to the index and activates the one asked for: index 2 with one cell
// kept makes two more. Gives null when a cell has to be made and the template or the content is
// gone.
StorageItemCell* StorageItemStrip::CellAt(std::size_t index) {
    // Cells lost with a scene object are dropped and made again.
    std::erase_if(cells_, [](const platform::WeakRef<StorageItemCell>& cell) { return !cell; });
    StorageItemCell* templateCell = cellTemplate.Get();
    platform::RectTransform* parent = content.Get();
    while (cells_.size() <= index) {
        if (!templateCell || !parent) return nullptr;
        StorageItemCell& made = platform::Instantiate(*templateCell, &parent->GetTransform());
        cells_.emplace_back(&made);
    }
    StorageItemCell* cell = cells_[index].Get();
    cell->GetGameObject().SetActive(true);
    return cell;
}

void StorageItemStrip::Fill(std::shared_ptr<IStoragePickSource> source) {
    source_ = std::move(source);
    selectedId_.reset();
    // The held item and the title each take one cell, so 1 stands unless the candidate list below
    // raises it.
    activeCells_ = 1;
    // CellAt switches on only the cells in use. Without this, a list of two after a list of five
    // would leave three old cells showing.
    for (StorageItemCell* cell : Cells()) cell->GetGameObject().SetActive(false);
    if (source_) {
        if (const std::optional<std::uint32_t> held = source_->SelectedItemId()) {
            Select(*held);
        } else {
            std::size_t shown = 0;
            for (std::uint32_t id : source_->CandidateItemIds()) {
                const std::uint32_t count = source_->GetItemCount(id);
                if (count == 0) continue;
                if (StorageItemCell* cell = CellAt(shown)) {
                    const hud::RewardIconCatalog* icons = Icons();
                    cell->Show(id, icons ? icons->GetItemIcon(id) : nullptr, count);
                    // Advances only once a cell is filled, so the shown cells stay in front
                    // without gaps.
                    ++shown;
                }
            }
            if (shown == 0) {
                if (StorageItemCell* cell = CellAt(0)) cell->ShowDescription(source_->Title());
            } else {
                // Set before Select, whose event reaches listeners at once and may lead them to
                // read ActiveCells().
                activeCells_ = shown;
                Select(*CellAt(0)->ItemId());
            }
        }
    }
    if (platform::ScrollRect* view = scrollView.Get()) view->horizontal = activeCells_ >= 2;
    if (platform::RectTransform* rect = content.Get()) {
        // A snap still running from the last request would go on moving the content after its
        // offset is set to 0.
        platform::Tweens::Kill(rect);
        rect->anchoredPosition.x = 0;
    }
}

// Draws the item over whatever the first cell showed, so a pick of any other cell goes through
// SnapTo instead. The event fires even when no cell could be made.
void StorageItemStrip::Select(std::uint32_t itemId) {
    if (StorageItemCell* cell = CellAt(0)) {
        const hud::RewardIconCatalog* icons = Icons();
        cell->Show(itemId, icons ? icons->GetItemIcon(itemId) : nullptr, source_ ? source_->GetItemCount(itemId) : 0);
    }
    selectedId_ = itemId;
    SelectionChanged.Invoke(itemId);
}

std::size_t StorageItemStrip::SnapIndex() const {
    const platform::RectTransform* rect = content.Get();
    if (!rect || stepWidth_ <= 0 || activeCells_ == 0) return 0;
    // The sign is dropped because the content's offset turns negative as it scrolls left. With a
    // step of 110, an offset of -165 is 1.5 steps and -275 is 2.5; both round to 2, and with two
    // cells shown the clamp makes that 1.
    const double steps = platform::RoundHalfEven(std::fabs(rect->anchoredPosition.x) / stepWidth_);
    return static_cast<std::size_t>(std::clamp<double>(steps, 0, static_cast<double>(activeCells_ - 1)));
}

void StorageItemStrip::SnapTo(std::size_t index, bool immediate) {
    platform::RectTransform* rect = content.Get();
    platform::ScrollRect* view = scrollView.Get();
    if (!rect || !view || index >= activeCells_ || index >= cells_.size()) return;
    StorageItemCell* cell = cells_[index].Get();
    platform::RectTransform* cellRect = cell ? cell->GetGameObject().GetComponent<platform::RectTransform>() : nullptr;
    if (!cellRect) return;
    // Cells may just have been switched on or made, so the layout is brought up to date before
    // their positions are read.
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    // Both positions in the view's space, so that the cell's centre comes to the view's centre.
    platform::Transform& space = view->GetTransform();
    const float contentX = space.InverseTransformPoint(rect->GetTransform().Position()).x;
    const float cellX = space.InverseTransformPoint(cellRect->GetTransform().Position()).x;
    // Only the difference of the two positions counts, so the target does not depend on the
    // present scroll offset: content at 0 and a 100 wide cell at 220 give -170, and after
    // scrolling by -30 the positions -30 and 190 give the same.
    const float target = (contentX - cellX) + cellRect->rect().width / 2;
    platform::Tweens::Kill(rect);
    if (immediate) {
        rect->anchoredPosition.x = target;
    } else {
        platform::Tweens::AnchorPosX(*rect, target, kSnapSeconds);
    }
    // The selection changes as the snap starts, not when the tween ends, and the event fires even
    // if the id is the same as before.
    if (const std::optional<std::uint32_t> id = cell->ItemId()) {
        selectedId_ = *id;
        SelectionChanged.Invoke(*id);
    }
}

void StorageItemStrip::StepSelection(int delta) {
    if (activeCells_ < 2 || !selectedId_) return;
    std::size_t current = 0;
    for (std::size_t i = 0; i < activeCells_ && i < cells_.size(); ++i) {
        const StorageItemCell* cell = cells_[i].Get();
        // The selected cell is found by its id; if none matches, the step counts from the first
        // cell.
        if (cell && cell->ItemId() == selectedId_) {
            current = i;
            break;
        }
    }
    const auto last = static_cast<std::ptrdiff_t>(activeCells_ - 1);
    // Signed arithmetic lets a step of -1 from index 0 become -1 and clamp to 0 instead of
    // wrapping.
    const std::ptrdiff_t target = std::clamp<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(current) + delta, 0, last);
    // A step past either end stops here, so it raises no event and listeners keep their state.
    if (static_cast<std::size_t>(target) == current) return;
    SnapTo(static_cast<std::size_t>(target), false);
}

void StorageItemStrip::OnBeginDrag(platform::PointerEventData&) {
    // The finger takes over from a snap in progress; otherwise the tween and the drag would both
    // move the content.
    if (platform::RectTransform* rect = content.Get()) platform::Tweens::Kill(rect);
}

void StorageItemStrip::OnEndDrag(platform::PointerEventData&) {
    if (activeCells_ < 2) return;
    SnapTo(SnapIndex(), false);
}

void StorageItemStrip::OnDestroy() {
    if (platform::RectTransform* rect = content.Get()) platform::Tweens::Kill(rect);
}

}  // namespace game::inventory
