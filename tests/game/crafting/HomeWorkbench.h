#pragma once
// The shipped game's home workbench, for the tests that boot the game on
// trusted time: waits until the home location is up and its workbench has
// started on that time.

#include <chrono>
#include <thread>

#include "game/GameBootstrap.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/crafting/WorkbenchController.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "screens/crafting/workbench/WorkbenchCraftingWindow.h"
#include "screens/crafting/workbench/WorkbenchRecipeList.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "services/time/TimeService.h"
#include "tests/game/BootedGame.h"
#include "tests/game/WallPacedFrames.h"

namespace gametest {

inline constexpr const char* kBenchStartItems = "[StationStartItems] Workbench 1 starts with";

// Takes the items off the bench, as a player would before laying their own.
inline void ClearBench(game::WorkbenchController& bench) {
    bench.craftingItemsCollection().Clear(false);
    bench.rewardItemsCollection().Clear(false);
}

// The endpoint answers on its own thread, so frames are paced by the wall
// clock, at least 5 ms a frame (up to 4000 frames); null when the workbench never starts.
inline game::WorkbenchController* HomeWorkbench(BootedGame& game) {
    game::WorkbenchController* bench = nullptr;
    auto ready = [&] {
        auto* root = game::GameBootstrap::Instance();
        bench = root && root->StartupDone() && platform::SceneManager::GetActiveScene().name == "HomeLocation"
                    ? platform::FindObjectOfType<game::WorkbenchController>()
                    : nullptr;
        return bench && services::TimeService::HasTime() && !bench->saveData().NameWorkbench.empty();
    };
    WallPacedUntil(game.Engine(), ready);
    if (!bench) return nullptr;
    game.Engine().StepFrames(2);
    // A fresh game's bench starts with its start items; these tests lay their own.
    if (game.log.Contains(kBenchStartItems)) ClearBench(*bench);
    return bench;
}

// The player uses the workbench, picks the recipe's tab and presses start;
// false when the window did not show the recipe.
inline bool StartAtWindow(game::WorkbenchController& bench, std::int32_t blueprintId) {
    bench.OnTriggerUsed(nullptr);
    auto* window = dynamic_cast<game::WorkbenchCraftingWindow*>(bench.BenchWindow());
    game::WorkbenchRecipeList* list = window && window->IsShown() ? window->recipeList.Get() : nullptr;
    if (!list) return false;
    for (const auto& tab : list->tabs)
        if (tab && tab->CurrentBlueprint() && tab->CurrentBlueprint()->BlueprintId == blueprintId) tab->Press();
    if (!list->selectedBlueprint() || list->selectedBlueprint()->BlueprintId != blueprintId) return false;
    list->StartPressed();
    return true;
}

} // namespace gametest
