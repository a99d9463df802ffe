#pragma once
// Refreshes every bound crafting effect, one effect a frame, in passes two
// seconds of game time apart, so many stations cost one refresh a frame. Each
// live effect is refreshed, then told whether it crafts (SetActive); removed
// effects are dropped from the registry at the end of a pass that refreshed at
// least one live effect. A change of an effect's crafting is logged.
//
// The registry is program-wide and held in an engine slot, so every engine
// starts with an empty one; registering works with or without the controller,
// and effects bound before the controller exists are refreshed once it runs.
// The controller lives on its own object for the rest of the program.

#include <cstddef>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class CraftingEffect;

class CraftingEffectController : public platform::Behaviour {
    HF_TYPE_BODY(CraftingEffectController)
public:
    static constexpr const char* kObjectName = "CraftingEffectController";
    static constexpr float kPassWait = 2.0f;

    // Makes the single instance and starts its passes, unless one lives.
    static void Create();
    // The instance, made on first use.
    static CraftingEffectController& Instance();
    static CraftingEffectController* InstanceOrNull();

    static bool IsRegistered(const CraftingEffect& effect);
    static void Register(CraftingEffect& effect);
    // Entries, removed effects included until a pass drops them.
    static std::size_t RegisteredCount();

    // Completed passes, for tests and the benchmark.
    int Passes() const { return passes_; }

    void OnDestroy() override;

private:
    platform::Routine Run();

    int passes_ = 0;
};
HF_TYPE(CraftingEffectController, "Survival.Crafting.CraftingEffectController", HF_BASES(platform::Behaviour),
        .module = "Game")

} // namespace game
