#pragma once
// Pages a horizontal element list by itself: after `Delay` seconds of real
// time without a new order it moves one page on, and from the last page back
// to the first. A drag on the list pauses it; the wait starts afresh when the
// drag ends.

#include <algorithm>
#include <limits>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/WeakRef.h"
#include "ui/scrolling/ScrollSelection.h"

namespace game::scrolling {

class HorizontalElementScrolling;

class AutoScrolling : public platform::Behaviour {
    HF_TYPE_BODY(AutoScrolling)
public:
    float Delay() const { return delay; }
    // Clamped to [0, the largest float].
    void SetDelay(float value) { delay = std::clamp(value, 0.0f, std::numeric_limits<float>::max()); }
    bool Waiting() const { return routine_.IsRunning(); }
    bool UserDragging() const { return userDragging_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    platform::WeakRef<HorizontalElementScrolling> scrolling;
    float delay = 3;

private:
    void Restart(ScrollSelection selection);
    platform::Routine Wait();

    platform::RoutineHandle routine_;
    bool userDragging_ = false;
    platform::Connection orderChanged_;
    platform::Connection scrollStarted_;
    platform::Connection scrollFinished_;
};
HF_TYPE(AutoScrolling, "Survival.UI.AutoScrolling", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(AutoScrolling, scrolling, delay)

}  // namespace game::scrolling
