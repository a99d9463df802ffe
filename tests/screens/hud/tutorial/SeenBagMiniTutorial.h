#pragma once
// For tests that drive the bag itself: a player who has already seen the
// bag's first-time highlight, recorded and removed as after a restart, so the
// taps reach the bag.

#include "game/core/GameCore.h"
#include "game/core/state/TutorialManager.h"
#include "platform/engine/ObjectApi.h"
#include "screens/hud/tutorial/WindowMiniTutorialExecutors.h"

namespace gametest {

inline void SeenBagMiniTutorial() {
    if (game::GameCore* core = game::GameCore::Instance(); core && core->GetTutorialManager())
        core->GetTutorialManager()->CompleteInventoryMiniTutorial();
    for (auto* executor : platform::FindObjectsOfType<game::hud::InventoryMiniTutorialExecutor>(true))
        platform::DestroyImmediate(*executor);
}

}  // namespace gametest
