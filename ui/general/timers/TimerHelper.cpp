/*
 * Runs each timer as a routine and keeps the handles of unfinished ones in a map keyed by id,
 * which is what stopping works from. StartTimer hands out the id and records the handle, and the
 * routine erases its own entry when it ends. The shared helper is created on first use through
 * TimerUtility.
 */
#include "ui/general/timers/TimerHelper.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Time.h"

namespace game::general {

int TimerHelper::StartTimer(float time, Callback callbackContinous, Callback callbackWhenTimeIsOver) {
    const int id = ++lastTimerId;
    platform::RoutineHandle handle =
        StartRoutine(_StartTimer(id, time, std::move(callbackContinous), std::move(callbackWhenTimeIsOver)));
    // A timer that ended inside its first step has nothing left to record.
    if (handle.IsRunning()) timers[id] = handle;
    return id;
}

platform::Routine TimerHelper::_StartTimer(int timerID, float time, Callback callbackContinous,
                                           Callback callbackWhenTimeIsOver) {
    float elapsed = 0;
    while (elapsed < time) {
        // With time 0.1 and frames of 0.04 s, elapsed goes 0.04, 0.08, 0.12: three continuous
        // calls, then the end on the fourth step.
        elapsed += platform::Time::deltaTime();
        if (callbackContinous) callbackContinous();
        co_await platform::NextFrame();
    }
    // Erased before the end callback, so IsRunning is already false for this id when it runs.
    timers.erase(timerID);
    if (callbackWhenTimeIsOver) callbackWhenTimeIsOver();
}

void TimerHelper::StopTimer(int id) {
    auto it = timers.find(id);
    if (it == timers.end()) return;
    // Copied out first because erasing the entry invalidates the iterator.
    const platform::RoutineHandle handle = it->second;
    timers.erase(it);
    StopRoutine(handle);
}

void TimerHelper::StopAllTimers() {
    StopAllRoutines();
    timers.clear();
}

void TimerHelper::Dispose() {
    StopAllTimers();
    platform::Destroy(GetGameObject());
}

TimerHelper::~TimerHelper() {
    platform::Engine* engine = platform::Engine::CurrentOrNull();
    // A newer helper may already hold the slot, so it is cleared only when it still names this
    // one.
    if (engine && engine->Instance<TimerHelper>() == this) engine->SetInstance<TimerHelper>(nullptr);
}

// The shared helper lives in the running engine's slot, so each engine starts without one;
// a helper leaves the slot as it is freed.
TimerHelper& TimerUtility::Timer() {
    platform::Engine& engine = platform::Engine::Current();
    TimerHelper* current = engine.Instance<TimerHelper>();
    if (!current || platform::IsDestroyed(current)) {
        current = &platform::GameObject::Create("_QuestTimer").AddComponent<TimerHelper>();
        engine.SetInstance<TimerHelper>(current);
    }
    return *current;
}

}  // namespace game::general
