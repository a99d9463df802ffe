/*
 * Stores which trigger is in use and tells listeners when it changes. The reference and the event
 * live together in one engine state, which the two read or remove calls look up without requiring
 * it to exist, so asking early simply gives null.
 */
#include "ui/general/TriggerManager.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "ui/general/TessaryLogger.h"
#include "ui/general/TriggerBase.h"
#include "platform/runtime/WeakRef.h"
#include "ui/general/EngineState.h"

namespace game::general {
namespace {

// Outlives scene changes; one per engine.
struct TriggerState {
    platform::WeakRef<TriggerBase> current;
    platform::Event<TriggerBase*, TriggerBase*> changed{platform::EventErrorPolicy::LogAndContinue};
};

platform::WeakRef<TriggerBase>& Current() { return EngineState<TriggerState>().current; }
platform::Event<TriggerBase*, TriggerBase*>& Changed() { return EngineState<TriggerState>().changed; }

}  // namespace

TriggerBase* TriggerManager::CurrentTrigger() {
    const TriggerState* state = FindEngineState<TriggerState>();
    return state ? state->current.Get() : nullptr;
}

// The reference is replaced before the event, so listeners calling CurrentTrigger get the new one.
// A destroyed old trigger reads as null: clearing after it is gone compares null with null and
// raises nothing.
void TriggerManager::SetCurrentTrigger(TriggerBase* trigger) {
    TriggerBase* old = Current().Get();
    Current() = trigger;
    if (old == trigger) return;
    TessaryLogger::Log("[Trigger] Current trigger: " + (trigger ? trigger->GetGameObject().Name() : std::string("none")));
    Changed().Invoke(old, trigger);
}

void TriggerManager::AddCurrentTriggerChanged(Listener listener) { Changed().Add(std::move(listener)); }

void TriggerManager::RemoveCurrentTriggerChanged(const Listener& listener) {
    if (TriggerState* state = FindEngineState<TriggerState>()) state->changed.Remove(listener);
}

}  // namespace game::general
