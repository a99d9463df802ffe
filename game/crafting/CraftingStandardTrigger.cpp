/*
 * Looks up the scene's standard crafting window and hands its station window to the base; the
 * base's Awake calls this before it connects any change handlers.
 */
#include "game/crafting/CraftingStandardTrigger.h"

#include "game/crafting/ICraftingStationWindow.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"

namespace game {

void CraftingStandardTrigger::SetWindow() {
    auto* window = platform::FindObjectOfType<ICraftingStandardStationWindow>(true);
    if (!window) {
        platform::Log::Warning(kNoWindowWarning, &GetTransform());
        return;
    }
    CraftingTriggerBase::SetWindow(&window->StationWindow());
}

} // namespace game
