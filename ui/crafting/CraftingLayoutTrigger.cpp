#include "ui/crafting/CraftingLayoutTrigger.h"

#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "ui/crafting/CraftingWindowLayoutUI.h"

namespace game {

void CraftingLayoutTrigger::SetWindow() {
    auto* window = platform::FindObjectOfType<CraftingWindowLayoutUI>(true);
    if (!window) {
        platform::Log::Warning(kNoWindowWarning, &GetTransform());
        return;
    }
    CraftingTriggerBase::SetWindow(window);
}

} // namespace game
