// The shipped home's workbench window, open on the planks recipe (the shipped
// category's nine tabs, four ingredient slots):
// - a slot change: slot 0's stack grows or shrinks by one, then the recipe is
//   repainted (sort, slots, overlay, timer, result, tab marks, buttons);
// - the timer's frame refresh while a planks round runs (slider and remaining time).
// The game boots over a temporary data folder; the workbench waits for the
// trusted clock, which answers on its own thread, so the untimed start-up is
// paced by the wall clock.

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "bench/game/BenchGame.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/crafting/WorkbenchController.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/ItemController.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "screens/crafting/workbench/WorkbenchCraftingWindow.h"
#include "screens/crafting/workbench/WorkbenchRecipeList.h"
#include "services/time/TimeService.h"

namespace {

constexpr std::uint32_t kLogs = 21;  // the planks recipe's ingredient

class BenchAtHome {
public:
    BenchAtHome() {
        platform::Engine& engine = game_.Engine();
        for (int frame = 0; frame < 4000 && !Ready(); ++frame) {
            engine.StepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (!bench_) return;
        engine.StepFrames(2);
        bench_->OnTriggerUsed(nullptr);
        engine.StepFrames(1);
        window_ = dynamic_cast<game::WorkbenchCraftingWindow*>(bench_->BenchWindow());
        list = window_ && window_->IsShown() ? window_->recipeList.Get() : nullptr;
        if (list && (!list->selectedBlueprint() || list->selectedBlueprint()->BlueprintId != 404)) list = nullptr;
    }

    game::ItemCollectionBase& Ingredients() { return window_->LayoutCollection(); }
    game::WorkbenchController& Bench() { return *bench_; }
    platform::Engine& Engine() { return game_.Engine(); }

    // A new stack of logs in ingredient slot 0, through the slot (the window repaints).
    game::InventoryItemBase* PutLogs(std::uint32_t count) {
        game::ItemController* items = game::ItemController::Controller();
        if (!items) return nullptr;
        game::InventoryItemBase& logs = items->InstantiateItemView(kLogs);
        logs.CurrentStackSize(count);
        Ingredients().SetItem(0, &logs);
        return &logs;
    }

    game::WorkbenchRecipeList* list = nullptr;

private:
    bool Ready() {
        auto* root = game::GameBootstrap::Instance();
        bench_ = root && root->StartupDone() && platform::SceneManager::GetActiveScene().name == "HomeLocation"
                     ? platform::FindObjectOfType<game::WorkbenchController>()
                     : nullptr;
        return bench_ && services::TimeService::HasTime() && !bench_->saveData().NameWorkbench.empty();
    }

    benchgame::BenchGame game_;
    game::WorkbenchController* bench_ = nullptr;
    game::WorkbenchCraftingWindow* window_ = nullptr;
};

void BM_WorkbenchRepaintRecipeAfterSlotChange(benchmark::State& state) {
    BenchAtHome home;
    if (!home.list) {
        state.SkipWithError("the home workbench's window did not open on the planks recipe");
        return;
    }
    game::InventoryItemBase* logs = home.PutLogs(1);
    if (!logs) {
        state.SkipWithError("no item catalogue");
        return;
    }
    std::uint32_t count = 1;
    for (auto _ : state) {
        count = count == 1 ? 2 : 1;
        logs->CurrentStackSize(count);
        home.list->RepaintRecipe();
        benchmark::DoNotOptimize(home.list->startButton.Get());
    }
}
BENCHMARK(BM_WorkbenchRepaintRecipeAfterSlotChange)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_WorkbenchTimerFrameRefresh(benchmark::State& state) {
    BenchAtHome home;
    if (!home.list || !home.PutLogs(2)) {
        state.SkipWithError("the home workbench's window did not open on the planks recipe");
        return;
    }
    home.list->StartPressed();
    if (!home.Bench().IsCrafting() || !home.list->saveData() || home.list->saveData()->BlueprintId != 404) {
        state.SkipWithError("the planks round did not start");
        return;
    }
    for (auto _ : state) {
        home.list->Update();
        benchmark::DoNotOptimize(home.list->timeText.Get());
    }
}
BENCHMARK(BM_WorkbenchTimerFrameRefresh)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
