#include "ui/general/TriggerManager.h"

#include "platform/engine/GameObject.h"
#include "ui/general/ITriggerUseHandler.h"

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

void TriggerManager::SetCurrentTrigger(TriggerBase* trigger) {
    TriggerBase* old = Current().Get();
    Current() = trigger;
    if (old != trigger) Changed().Invoke(old, trigger);
}

void TriggerManager::AddCurrentTriggerChanged(Listener listener) { Changed().Add(std::move(listener)); }

void TriggerManager::RemoveCurrentTriggerChanged(const Listener& listener) {
    if (TriggerState* state = FindEngineState<TriggerState>()) state->changed.Remove(listener);
}

void TriggerBase::Use(platform::GameObject* player) {
    for (ITriggerUseHandler* handler : GetGameObject().GetComponents<ITriggerUseHandler>()) {
        auto* behaviour = dynamic_cast<platform::Behaviour*>(handler);
        if (behaviour && !behaviour->IsActiveAndEnabled()) continue;
        if (handler->OnTriggerUsed(player)) return;
    }
}

void TriggerBase::UnUse(platform::GameObject* player) {
    for (ITriggerUseHandler* handler : GetGameObject().GetComponents<ITriggerUseHandler>()) {
        auto* behaviour = dynamic_cast<platform::Behaviour*>(handler);
        if (behaviour && !behaviour->IsActiveAndEnabled()) continue;
        if (handler->OnTriggerUnUsed(player)) return;
    }
}

bool TriggerBase::IsActive() const { return TriggerManager::CurrentTrigger() == this; }

void TriggerBase::OnDestroy() {
    if (IsActive()) TriggerManager::SetCurrentTrigger(nullptr);
}

}  // namespace game::general
