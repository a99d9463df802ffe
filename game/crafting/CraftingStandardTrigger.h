#pragma once
// A crafting station that opens the scene's standard crafting window.

#include "game/crafting/CraftingTriggerBase.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class CraftingStandardTrigger : public CraftingTriggerBase {
    HF_TYPE_BODY(CraftingStandardTrigger)
public:
    static constexpr const char* kNoWindowWarning = "Crafting trigger in scene, but no crafting window found";

protected:
    // The scene's standard window; without one the trigger opens nothing.
    void SetWindow() override;
};
HF_TYPE(CraftingStandardTrigger, "Survival.Crafting.CraftingStandardTrigger", HF_BASES(CraftingTriggerBase),
        .module = "Game")
HF_RECORD_DERIVED(CraftingStandardTrigger, CraftingTriggerBase)

} // namespace game
