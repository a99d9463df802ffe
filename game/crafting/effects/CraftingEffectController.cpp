/*
 * Drives the registered effects from one endless routine that handles a live effect, waits a frame
 * and goes on to the next. The registry and the controller reference sit in separate engine slots,
 * so effects can register before a controller exists. Create fills the controller slot and starts
 * the routine, and OnDestroy empties the slot. The routine looks the registry up again after each
 * wait, since it may have grown meanwhile.
 */
#include "game/crafting/effects/CraftingEffectController.h"

#include <algorithm>
#include <memory>

#include "game/crafting/effects/CraftingEffect.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/runtime/Log.h"

namespace game {

namespace {

struct CraftingEffectRegistry {
    std::vector<platform::WeakRef<CraftingEffect>> effects;
};

// Filters out objects already marked destroyed, whose reference may still resolve.
CraftingEffect* Live(const platform::WeakRef<CraftingEffect>& ref) {
    CraftingEffect* effect = ref.Get();
    return effect && !platform::IsDestroyed(effect) ? effect : nullptr;
}

// The engine slot points at the registry of the running engine; a new engine
// finds its slot empty and gets a new one (the old engine is gone by then).
CraftingEffectRegistry& Registry() {
    // Replacing this pointer frees the previous registry, so references to it must not be kept
    // across a change of engine.
    static std::unique_ptr<CraftingEffectRegistry> owned;
    platform::Engine& engine = platform::Engine::Current();
    if (CraftingEffectRegistry* known = engine.Instance<CraftingEffectRegistry>()) return *known;
    owned = std::make_unique<CraftingEffectRegistry>();
    engine.SetInstance<CraftingEffectRegistry>(owned.get());
    return *owned;
}

struct InstanceSlot {
    platform::WeakRef<CraftingEffectController> controller;
};

InstanceSlot& Slot() {
    static std::unique_ptr<InstanceSlot> owned;
    platform::Engine& engine = platform::Engine::Current();
    if (InstanceSlot* known = engine.Instance<InstanceSlot>()) return *known;
    owned = std::make_unique<InstanceSlot>();
    engine.SetInstance<InstanceSlot>(owned.get());
    return *owned;
}

} // namespace

CraftingEffectController* CraftingEffectController::InstanceOrNull() {
    CraftingEffectController* controller = Slot().controller.Get();
    return controller && !platform::IsDestroyed(controller) ? controller : nullptr;
}

void CraftingEffectController::Create() {
    // A second call while an instance lives does nothing, so two routines never refresh the same
    // registry through this path.
    if (InstanceOrNull()) return;
    platform::GameObject& object = platform::GameObject::Create(kObjectName);
    platform::DontDestroyOnLoad(object);
    CraftingEffectController& made = object.AddComponent<CraftingEffectController>();
    Slot().controller = &made;
    made.StartRoutine(made.Run());
}

CraftingEffectController& CraftingEffectController::Instance() {
    Create();
    return *InstanceOrNull();
}

bool CraftingEffectController::IsRegistered(const CraftingEffect& effect) {
    const auto& effects = Registry().effects;
    return std::any_of(effects.begin(), effects.end(), [&](const auto& ref) { return ref.Get() == &effect; });
}

// Adds without looking for duplicates; CraftingEffect::SetUniqueId asks IsRegistered first. A
// double entry would be refreshed twice in a pass.
void CraftingEffectController::Register(CraftingEffect& effect) { Registry().effects.emplace_back(&effect); }

std::size_t CraftingEffectController::RegisteredCount() { return Registry().effects.size(); }

void CraftingEffectController::OnDestroy() {
    // A controller that no longer holds the slot must not clear its successor's entry.
    if (Slot().controller.Get() == this) Slot().controller = nullptr;
}

platform::Routine CraftingEffectController::Run() {
    for (;;) {
        bool foundAny = false;
        // By index: effects bound during the pass join it at the end.
        for (std::size_t i = 0; i < Registry().effects.size(); ++i) {
            CraftingEffect* effect = Live(Registry().effects[i]);
            // Dead entries are skipped without spending a frame.
            if (!effect) continue;
            effect->Refresh();
            const bool crafting = effect->IsCrafting();
            effect->SetActive(crafting);
            // An empty optional differs from both true and false, so the first pass always gets
            // here. The inner test then logs a first "on" but stays silent for a first "off".
            if (effect->lastPassCrafting != crafting) {
                if (effect->lastPassCrafting || crafting)
                    platform::Log::Info("The crafting effect of " + effect->UniqueId() + " is " +
                                            (crafting ? "on" : "off"),
                                        effect);
                effect->lastPassCrafting = crafting;
            }
            foundAny = true;
            co_await platform::NextFrame();
        }
        if (foundAny) {
            auto& effects = Registry().effects;
            // Erasing waits until the loop is over, because removing entries during it would shift
            // the indices and skip effects.
            effects.erase(std::remove_if(effects.begin(), effects.end(), [](const auto& ref) { return !Live(ref); }),
                          effects.end());
        }
        ++passes_;
        co_await platform::WaitSeconds(kPassWait);
    }
}

} // namespace game
