#pragma once
// The shipped game's home workbench, for the tests that boot the game on
// trusted time: waits until the home location is up and its workbench has
// started on that time.

#include <chrono>
#include <thread>

#include "game/GameBootstrap.h"
#include "game/crafting/WorkbenchController.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "services/time/TimeService.h"
#include "tests/game/BootedGame.h"

namespace gametest {

// The endpoint answers on its own thread, so frames are paced by the wall
// clock (up to 20 s); null when the workbench never starts.
inline game::WorkbenchController* HomeWorkbench(BootedGame& game) {
    game::WorkbenchController* bench = nullptr;
    auto ready = [&] {
        auto* root = game::GameBootstrap::Instance();
        bench = root && root->StartupDone() && platform::SceneManager::GetActiveScene().name == "HomeLocation"
                    ? platform::FindObjectOfType<game::WorkbenchController>()
                    : nullptr;
        return bench && services::TimeService::HasTime() && !bench->saveData().NameWorkbench.empty();
    };
    for (int frame = 0; frame < 4000 && !ready(); ++frame) {
        game.Engine().StepFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!bench) return nullptr;
    game.Engine().StepFrames(2);
    return bench;
}

} // namespace gametest
