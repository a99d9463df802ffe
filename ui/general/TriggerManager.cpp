#include "ui/general/TriggerManager.h"

#include "ui/general/TriggerBase.h"
#include "platform/runtime/WeakRef.h"

namespace game::general {
namespace {

platform::WeakRef<TriggerBase>& Current() {
    static platform::WeakRef<TriggerBase> current;
    return current;
}

platform::Event<TriggerBase*, TriggerBase*>& Changed() {
    static platform::Event<TriggerBase*, TriggerBase*> changed{platform::EventErrorPolicy::LogAndContinue};
    return changed;
}

}  // namespace

TriggerBase* TriggerManager::CurrentTrigger() { return Current().Get(); }

void TriggerManager::SetCurrentTrigger(TriggerBase* trigger) {
    TriggerBase* old = Current().Get();
    Current() = trigger;
    if (old != trigger) Changed().Invoke(old, trigger);
}

void TriggerManager::AddCurrentTriggerChanged(Listener listener) { Changed().Add(std::move(listener)); }

void TriggerManager::RemoveCurrentTriggerChanged(const Listener& listener) { Changed().Remove(listener); }

bool TriggerBase::IsActive() const { return TriggerManager::CurrentTrigger() == this; }

void TriggerBase::OnDestroy() {
    if (IsActive()) TriggerManager::SetCurrentTrigger(nullptr);
}

}  // namespace game::general
