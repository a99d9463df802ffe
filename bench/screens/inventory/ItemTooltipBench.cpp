// One frame of the item info box over a 40-slot bag on an overlay canvas: the
// pointer enters the next slot, the box picks the hovered slot's item and
// follows the pointer. Without an item change the pointer moves between slots
// showing the same item, so the rows stay; with one, neighbouring slots show
// different items and every frame rebuilds three groups of four info rows.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/screens/inventory/BagSlotsCanvas.h"
#include "bench/screens/inventory/BenchItemWorld.h"
#include "game/items/IItemBase.h"
#include "game/items/ItemController.h"
#include "game/items/ItemModel.h"
#include "game/items/catalogue/ItemRows.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "platform/engine/GameObject.h"
#include "platform/input/InputScript.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/events/EventData.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/Raycasters.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "screens/inventory/InventoryUIManager.h"
#include "screens/inventory/InventoryUiTypes.h"
#include "screens/inventory/rows/PooledRowUI.h"
#include "screens/inventory/slots/ItemCollectionSlotUI.h"
#include "screens/inventory/slots/ItemCollectionView.h"
#include "screens/inventory/windows/ItemInfoTooltip.h"
#include "ui/general/GeneralSettingsManager.h"
#include "ui/general/UiTypes.h"

namespace {

using platform::GameObject;
using platform::Vector2;

// Three groups of four make twelve rows, with titles numbered from "Stat 0" to "Stat 11".
constexpr int kGroups = 3;
constexpr int kRowsPerGroup = 4;

// A catalogue definition with three groups of four info rows.
class RichItem final : public game::IItemBase {
public:
    // The rows are built once here, so that making their strings is not measured in the frames.
    // The title number runs on across groups while the value restarts: group 1, row 2 gives "Stat
    // 6" with "10".
    explicit RichItem(const game::IItemBase& base) : base_(base) {
        for (int g = 0; g < kGroups; ++g) {
            std::vector<game::ItemInfoRow> rows;
            for (int r = 0; r < kRowsPerGroup; ++r)
                rows.emplace_back("Stat " + std::to_string(g * kRowsPerGroup + r), std::to_string(r * 5), nullptr);
            info_.push_back(std::move(rows));
        }
    }
    // Most getters pass straight through to the wrapped definition, so ids, icons and stack limits
    // are those of the catalogue row. The name, the description and the info rows are answered
    // differently.
    const platform::Object* Prefab() const override { return base_.Prefab(); }
    const game::InventoryItemBase* ItemBasePrefab() const override { return base_.ItemBasePrefab(); }
    game::ItemTypeLogic TypeLogic() const override { return base_.TypeLogic(); }
    std::uint32_t ID() const override { return base_.ID(); }
    const std::string& ItemName() const override { return base_.ItemName(); }
    game::ItemNameCategory ItemNameCategory() const override { return base_.ItemNameCategory(); }
    const platform::Sprite* ItemIcon() const override { return base_.ItemIcon(); }
    const std::vector<game::StatDecorator>& ItemStats() const override { return base_.ItemStats(); }
    std::uint32_t MaxStackSize() const override { return base_.MaxStackSize(); }
    bool IsFuel() const override { return base_.IsFuel(); }
    const platform::Object* AudioClip() const override { return base_.AudioClip(); }
    const game::EquipmentType* EquipmentType() const override { return base_.EquipmentType(); }
    const game::CurrencyDefinition* Currency() const override { return base_.Currency(); }
    const game::ItemRarityConfig* RarityConfig() const override { return base_.RarityConfig(); }
    const std::string& EffectsKeys() const override { return base_.EffectsKeys(); }
    const std::vector<game::InventoryItemGeneratorItem>& ItemsForGenerate() const override {
        return base_.ItemsForGenerate();
    }
    std::string ItemCategoryNameLocalize() const override { return base_.ItemCategoryNameLocalize(); }
    // Gives the plain item name, so no translated text is needed for the benchmark's own rows.
    std::string NameLocalize() const override { return base_.ItemName(); }
    std::string Description() const override { return "A bench item."; }
    // Returns a copy of the groups, so a caller pays for copying twelve rows each time it asks.
    game::ItemInfo GetInfo2() const override { return info_; }

private:
    // Held by reference: the catalogue definition must outlive this wrapper.
    const game::IItemBase& base_;
    game::ItemInfo info_;
};

using bench::Rect;

// A text on a new 100 by 20 rectangle at the parent's lower left corner.
platform::Text& Label(const char* name, platform::Transform& parent) {
    return Rect(name, {0, 0}, {100, 20}, &parent).GetGameObject().AddComponent<platform::Text>();
}

// The box as the HUD builds it: header, rows container and the three templates.
game::inventory::ItemInfoTooltip& MakeTooltip(platform::Transform& canvas) {
    // The box is switched off right after it is made, before the tooltip component is added, and
    // switched on in the last step. The tooltip is therefore not active while its references are
    // still null.
    platform::RectTransform& box = Rect("ItemInfoTooltip", {0, 0}, {340, 260}, &canvas);
    GameObject& object = box.GetGameObject();
    object.SetActive(false);
    auto& tooltip = object.AddComponent<game::inventory::ItemInfoTooltip>();
    tooltip.useWindow = false;
    tooltip.screenMargin = {20, 20};
    tooltip.rectTransform = &box;
    tooltip.iconImage = &Rect("Icon", {0, 0}, {64, 64}, &box.GetTransform()).GetGameObject().AddComponent<platform::Image>();
    tooltip.nameText = &Label("Name", box.GetTransform());
    tooltip.descriptionText = &Label("Description", box.GetTransform());
    // The container for the rows is a separate child, next to the three templates and not their
    // parent, so the templates do not count among its rows.
    tooltip.rowsContainer = &Rect("Rows", {0, 0}, {320, 160}, &box.GetTransform());
    platform::RectTransform& group = Rect("RowGroup", {0, 0}, {320, 40}, &box.GetTransform());
    // Group, separator and row are templates for the tooltip to work from; they are inactive so
    // that they do not show up as content themselves.
    group.GetGameObject().SetActive(false);
    tooltip.rowGroupPrefab = &group.GetGameObject();
    platform::RectTransform& separator = Rect("Separator", {0, 0}, {320, 2}, &box.GetTransform());
    separator.GetGameObject().AddComponent<platform::Image>();
    separator.GetGameObject().SetActive(false);
    tooltip.separatorPrefab = &separator.GetGameObject();
    platform::RectTransform& row = Rect("InfoRow", {0, 0}, {320, 24}, &box.GetTransform());
    // The row template's own title, text and icon are children of the row, so a copy of the row
    // brings its own set along.
    auto& rowView = row.GetGameObject().AddComponent<game::inventory::PooledIconUI>();
    rowView.title = &Label("Title", row.GetTransform());
    rowView.text = &Label("Text", row.GetTransform());
    rowView.Icon = &Rect("RowIcon", {0, 0}, {20, 20}, &row.GetTransform()).GetGameObject().AddComponent<platform::Image>();
    row.GetGameObject().SetActive(false);
    tooltip.rowPrefab = &rowView;
    object.SetActive(true);
    return tooltip;
}

// Shared body of both benchmarks. The flag changes just which item each slot is painted with;
// stage, tooltip and timed calls are the same, so the difference between the two results is the
// cost of changing items.
void TooltipFrames(benchmark::State& state, bool itemChanges) {
    bench::BenchItemWorld items;
    platform::Engine& engine = items.engine;
    game::general::RegisterUiComponents();
    game::inventory::RegisterInventoryUiComponents();
    game::ItemConfig apple;
    apple.ItemId = 1;
    apple.ItemName = "apple";
    apple.MaxStackSize = 20;
    game::ItemConfig wood = apple;
    wood.ItemId = 2;
    wood.ItemName = "wood";
    items.model.InjectBalance(std::vector<game::ItemConfig>{apple, wood});
    // The wrappers refer to the catalogue's definitions, so they are made after InjectBalance.
    // They are declared before the stage and so outlive its bag, and the slots get pointers into
    // this array.
    const RichItem rich[] = {RichItem(items.controller.GetItemConfig(1)), RichItem(items.controller.GetItemConfig(2))};

    bench::BagSlotsCanvas stage;
    // The views are painted directly with the wrapped items. The bag behind them stays empty,
    // since the tooltip is meant to read the item from the hovered slot.
    game::inventory::ItemCollectionView& view = *stage.view;
    GameObject& canvasObject = stage.canvasObject;
    // Slot i shows item i % 2 when items change between neighbours, else all show the first.
    for (std::uint32_t i = 0; i < 40; ++i) view.ViewOf(i)->Repaint(&rich[itemChanges ? i % 2 : 0], 1 + i % 20);
    game::inventory::ItemInfoTooltip& tooltip = MakeTooltip(canvasObject.GetTransform());
    tooltip.SetEnabled(false);  // the benchmark runs its frames itself
    // The mouse is put at one place and stays there. In the loop the hover changes because the
    // next slot's OnPointerEnter is called, without moving the mouse or casting a ray.
    platform::InputScript().MoveMouse({700, 400}).Play();
    engine.StepFrames(3);

    // Passed on with its default values; the loop sets no position in it.
    platform::PointerEventData event;
    std::uint32_t next = 0;
    std::int64_t shown = 0;
    // One iteration stands for one frame: hover first, then Update and LateUpdate in the order the
    // engine would run them. As 40 is even, the step from slot 39 back to slot 0 also goes from
    // the second item to the first, so the alternation has no break at the wrap.
    for (auto _ : state) {
        view.ViewOf(next)->OnPointerEnter(event);
        next = (next + 1) % 40;
        tooltip.Update();
        tooltip.LateUpdate();
        // Counts the frames that ended with an item in the box, which is checked after the loop.
        shown += tooltip.CurrentItem() ? 1 : 0;
    }
    benchmark::DoNotOptimize(shown);
    // A tooltip that shows nothing has little to do and would give a misleadingly low time, so
    // even one such frame turns the run into an error.
    if (shown != static_cast<std::int64_t>(state.iterations())) state.SkipWithError("the box showed no item");
    // Undoes the log switch-off made by BenchItemWorld, which has no destructor to do it.
    platform::Log::SetEnabled(true);
}

void BM_TooltipFrameSameItem(benchmark::State& state) { TooltipFrames(state, false); }
void BM_TooltipFrameItemChange(benchmark::State& state) { TooltipFrames(state, true); }
// Five repetitions, of which just the aggregates such as mean and median are printed, to even out
// the noise of single runs.
BENCHMARK(BM_TooltipFrameSameItem)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_TooltipFrameItemChange)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
