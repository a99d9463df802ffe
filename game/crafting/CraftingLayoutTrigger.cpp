#include "game/crafting/CraftingLayoutTrigger.h"

#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "game/crafting/ICraftingStationWindow.h"

namespace game {

void CraftingLayoutTrigger::SetWindow() {
    auto* window = platform::FindObjectOfType<ICraftingLayoutStationWindow>(true);
    if (!window) {
        platform::Log::Warning(kNoWindowWarning, &GetTransform());
        return;
    }
    CraftingTriggerBase::SetWindow(&window->StationWindow());
}

} // namespace game
