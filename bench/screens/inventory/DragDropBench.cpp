// One drag step and one drop on a 40-slot bag shown as slot views on an
// overlay canvas: the floating copy follows the pointer, the drop raycasts the
// canvas for the slot under the pointer and swaps the two stacks. The copy is
// made (begin) and flushed (the end of frame) outside the timed part.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/screens/inventory/BagSlotsCanvas.h"
#include "bench/screens/inventory/BenchItemWorld.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/ItemController.h"
#include "game/items/ItemModel.h"
#include "game/items/ItemWorld.h"
#include "game/items/catalogue/ItemAssets.h"
#include "game/items/catalogue/ItemDatabase.h"
#include "game/items/catalogue/ItemRows.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/input/InputScript.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/events/EventData.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/events/Raycasters.h"
#include "platform/ui/RectTransform.h"
#include "ui/general/GeneralSettingsManager.h"
#include "ui/general/UiTypes.h"
#include "screens/inventory/drag/InventoryUIDragUtility.h"
#include "screens/inventory/InventoryUIManager.h"
#include "screens/inventory/InventoryUiTypes.h"
#include "screens/inventory/slots/ItemCollectionSlotUI.h"
#include "screens/inventory/slots/ItemCollectionView.h"

namespace {

using platform::GameObject;
using platform::Vector2;

void BM_DragStepAndDropOn40SlotBag(benchmark::State& state) {
    bench::BenchItemWorld items;
    platform::Engine& engine = items.engine;
    // Both registrations come before the stage, which adds components of these UI kinds.
    game::general::RegisterUiComponents();
    game::inventory::RegisterInventoryUiComponents();
    game::ItemModel& model = items.model;
    game::ItemController& controller = items.controller;
    game::ItemConfig apple;
    apple.ItemId = 1;
    apple.ItemName = "apple";
    apple.MaxStackSize = 20;
    game::ItemConfig wood = apple;
    wood.ItemId = 2;
    wood.ItemName = "wood";
    // The catalogue starts empty, so the two rows have to be injected before an item of id 1 or 2
    // can be instantiated.
    model.InjectBalance(std::vector<game::ItemConfig>{apple, wood});

    bench::BagSlotsCanvas stage;
    game::inventory::ItemCollectionView& view = *stage.view;
    game::ItemCollectionBase* bag = stage.bag.get();
    // Lays the slots out as ten columns and four rows, 110 apart, which leaves a gap of 10 between
    // slots of size 100. Even slots get wood (id 2) and odd ones apples (id 1), with stacks of 1
    // to 20, so no stack exceeds MaxStackSize. Slot 0 ends up with 1 wood and slot 39 with 20
    // apples: two different items, so a drop of one on the other has nothing to merge.
    for (std::uint32_t i = 0; i < 40; ++i) {
        auto* rect = view.ViewOf(i)->GetGameObject().GetComponent<platform::RectTransform>();
        rect->anchorMin = rect->anchorMax = Vector2::Zero();
        rect->anchoredPosition = Vector2(60 + static_cast<float>(i % 10) * 110, 60 + static_cast<float>(i / 10) * 110);
        game::InventoryItemBase& item = controller.InstantiateItemView(i % 2 ? 1 : 2);
        item.CurrentStackSize(1 + i % 20);
        bag->SetItem(i, &item);
    }
    // The position of slot 39, column 9 and row 3: (1050, 390).
    const Vector2 target(60 + 9 * 110, 60 + 3 * 110);
    // The scripted mouse goes to the same point as the event's position below, and the frames let
    // the engine take up the move and the new layout before the timing starts.
    platform::InputScript().MoveMouse(target).Play();
    engine.StepFrames(3);

    game::inventory::ItemCollectionSlotUI& source = *view.ViewOf(0);
    game::inventory::ItemCollectionSlotUI& under = *view.ViewOf(39);
    platform::PointerEventData event;
    event.position = target;
    std::int64_t swaps = 0;
    // Each drop exchanges slots 0 and 39, so the next iteration drags the other item back and the
    // bag alternates between two states. Both slots stay occupied, which the unchecked item()
    // calls rely on.
    for (auto _ : state) {
        state.PauseTiming();
        const std::uint32_t before = bag->Item(39u).item()->ID();
        // The slot under the pointer is told of the hover by hand, before the drag begins on the
        // source slot.
        under.OnPointerEnter(event);
        game::inventory::InventoryUIDragUtility::OnBeginDrag(source, event);
        state.ResumeTiming();
        game::inventory::InventoryUIDragUtility::OnDrag(event);
        source.OnEndDrag(event);
        state.PauseTiming();
        engine.StepFrames(1);
        // The two ids differ, so a changed id in slot 39 proves that this drop swapped.
        swaps += bag->Item(39u).item()->ID() != before ? 1 : 0;
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(swaps);
    // A drop that missed its slot would do less work and look fast, so one failed swap marks the
    // whole run as an error.
    if (swaps != static_cast<std::int64_t>(state.iterations())) state.SkipWithError("a drop did not swap");
    // BenchItemWorld turns logging off and does not turn it on again, so this is done here for
    // whatever runs next in the process.
    platform::Log::SetEnabled(true);
}
BENCHMARK(BM_DragStepAndDropOn40SlotBag);

}  // namespace
