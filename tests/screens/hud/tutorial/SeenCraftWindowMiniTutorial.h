#pragma once
// For tests that drive the craft window itself: a player who has already seen
// its first-time highlight, recorded and removed as after a restart, so the
// pointer reaches the window under it.

#include "game/core/GameCore.h"
#include "game/core/state/TutorialManager.h"
#include "platform/engine/ObjectApi.h"
#include "screens/hud/tutorial/WindowMiniTutorialExecutors.h"

namespace gametest {

inline void SeenCraftWindowMiniTutorial() {
    if (game::GameCore* core = game::GameCore::Instance(); core && core->GetTutorialManager())
        core->GetTutorialManager()->CompleteCraftWindowMiniTutorial();
    for (auto* executor : platform::FindObjectsOfType<game::hud::CraftWindowMiniTutorialExecutor>(true))
        platform::DestroyImmediate(*executor);
}

}  // namespace gametest
