#include "platform/engine/Behaviour.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/detail/World.h"
#include "platform/runtime/Log.h"

namespace platform {

void Behaviour::SetEnabled(bool enabled) {
    Engine::Current().GetWorld().SetEnabled(*this, enabled);
}

bool Behaviour::IsActiveAndEnabled() const {
    return enabled_ && gameObject_->ActiveInHierarchy();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!gameObject_->ActiveInHierarchy()) {
        Log::Error("Routine couldn't be started because the game object '" + gameObject_->Name() + "' is inactive",
                   this);
        return {};
    }
    hasRoutines_ = true;
    return Engine::Current().Scheduler().Start(std::move(routine), this);
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
    Engine::Current().Scheduler().Stop(handle);
}

void Behaviour::StopAllRoutines() {
    if (hasRoutines_) Engine::Current().Scheduler().StopAll(this);
}

void Behaviour::ScheduleInvoke(const InvokeKey& key, std::function<void()> call, float delay, float rate) {
    Engine& engine = Engine::Current();
    engine.GetWorld().ScheduleInvoke(*this, key, std::move(call), engine.GetTime().Time() + delay, rate);
}

void Behaviour::CancelInvoke() {
    Engine::Current().GetWorld().CancelInvokes(*this, nullptr);
}
void Behaviour::CancelInvokeKey(const InvokeKey& key) {
    Engine::Current().GetWorld().CancelInvokes(*this, &key);
}
bool Behaviour::IsInvoking() const {
    return Engine::Current().GetWorld().IsInvoking(*this, nullptr);
}
bool Behaviour::IsInvokingKey(const InvokeKey& key) const {
    return Engine::Current().GetWorld().IsInvoking(*this, &key);
}

}  // namespace platform
