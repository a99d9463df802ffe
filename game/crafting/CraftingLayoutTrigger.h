#pragma once
// A crafting station that opens the scene's layout crafting window.

#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "game/crafting/CraftingTriggerBase.h"

namespace game {

class CraftingLayoutTrigger : public CraftingTriggerBase {
    HF_TYPE_BODY(CraftingLayoutTrigger)
public:
    static constexpr const char* kNoWindowWarning = "Crafting trigger in scene, but no crafting window found";

protected:
    // The scene's layout window; without one the trigger opens nothing.
    void SetWindow() override;
};
HF_TYPE(CraftingLayoutTrigger, "Survival.Crafting.CraftingLayoutTrigger", HF_BASES(CraftingTriggerBase),
        .module = "Game")
HF_RECORD_DERIVED(CraftingLayoutTrigger, CraftingTriggerBase)

} // namespace game
