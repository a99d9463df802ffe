#pragma once
// The picker's horizontal strip of the items on offer, one cell per item the
// player owns. Cells are made from the template as needed and kept for the
// next request. A drag of two or more cells settles on the nearest cell
// (0.2 s), which becomes the selection; the selection-changed event carries
// the selected id. The snap tween runs on the content and dies with it.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/events/EventInterfaces.h"

namespace platform {
class HorizontalOrVerticalLayoutGroup;
class RectTransform;
class ScrollRect;
}

namespace game::hud {
class RewardIconCatalog;
}

namespace game::inventory {

class IStoragePickSource;
class StorageItemCell;

class StorageItemStrip : public platform::Behaviour,
                         public platform::IBeginDragHandler,
                         public platform::IEndDragHandler {
    HF_TYPE_BODY(StorageItemStrip)
public:
    static constexpr float kSnapSeconds = 0.2f;

    platform::WeakRef<platform::RectTransform> content;
    platform::WeakRef<platform::HorizontalOrVerticalLayoutGroup> layout;
    platform::WeakRef<StorageItemCell> cellTemplate;
    platform::WeakRef<platform::ScrollRect> scrollView;
    // The shipped catalogue when none is set.
    hud::RewardIconCatalog* iconCatalog = nullptr;

    platform::Event<std::uint32_t> SelectionChanged;

    void Fill(std::shared_ptr<IStoragePickSource> source);
    // The first cell shows the id; it becomes the selection.
    void Select(std::uint32_t itemId);
    std::optional<std::uint32_t> SelectedId() const { return selectedId_; }
    std::size_t ActiveCells() const { return activeCells_; }
    // The strip's cells in order (the first ActiveCells() are shown).
    std::vector<StorageItemCell*> Cells() const;
    // Where a drag ending now settles: round-half-to-even of the content's
    // offset in steps, within the shown cells.
    std::size_t SnapIndex() const;
    void SnapTo(std::size_t index, bool immediate);
    // Settles on the cell `delta` places from the selected one, within the
    // shown cells, as a drag ending there would; nothing with fewer than two.
    void StepSelection(int delta);

    void Start() override;
    void OnDestroy() override;
    void OnBeginDrag(platform::PointerEventData& eventData) override;
    void OnEndDrag(platform::PointerEventData& eventData) override;

private:
    StorageItemCell* CellAt(std::size_t index);
    void MeasureStep();
    hud::RewardIconCatalog* Icons();

    std::vector<platform::WeakRef<StorageItemCell>> cells_;
    std::size_t activeCells_ = 0;
    float stepWidth_ = 0;
    std::optional<std::uint32_t> selectedId_;
    std::shared_ptr<IStoragePickSource> source_;
};
HF_TYPE(StorageItemStrip, "Survival.Inventory.UI.StorageItemStrip", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(StorageItemStrip, content, layout, cellTemplate, scrollView, iconCatalog)

}  // namespace game::inventory
