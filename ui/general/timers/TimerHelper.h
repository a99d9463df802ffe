#pragma once
// Frame-driven timers on a scene component. Each timer is a routine that, from
// the moment it starts, checks once per frame whether its elapsed scaled time
// reached its length (then forgets its id and calls the end callback) or adds
// the frame's scaled delta and calls the continuous callback. A timer of 0 s or
// less therefore ends inside StartTimer; the first continuous call also happens
// there. Identifiers count up from 1 and are never reused by one helper; timers
// stop with the component's object.

#include <unordered_map>

#include "platform/engine/Behaviour.h"
#include "platform/runtime/FrameScheduler.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "ui/general/timers/ITimerHelper.h"

namespace game::general {

class TimerHelper : public platform::Behaviour, public ITimerHelper {
    HF_TYPE_BODY(TimerHelper)
public:
    ~TimerHelper() override;
    using ITimerHelper::StartTimer;
    int StartTimer(float time, Callback callbackContinous, Callback callbackWhenTimeIsOver) override;
    // Nothing for an id no running timer has; a stopped timer calls nothing again.
    void StopTimer(int id) override;
    void StopAllTimers() override;
    // Stops every timer, then destroys the helper's object.
    void Dispose() override;

    bool IsRunning(int id) const { return timers.count(id) != 0; }

private:
    platform::Routine _StartTimer(int timerID, float time, Callback callbackContinous, Callback callbackWhenTimeIsOver);

    std::unordered_map<int, platform::RoutineHandle> timers;
    int lastTimerId = 0;
};
HF_TYPE(TimerHelper, "Tessary.General.TimerHelper", HF_BASES(platform::Behaviour))

// The shared timer of code that has no component of its own.
struct TimerUtility {
    // The "_QuestTimer" object's helper, made again when it was destroyed.
    static TimerHelper& Timer();
};

}  // namespace game::general
