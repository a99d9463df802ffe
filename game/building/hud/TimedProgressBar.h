#pragma once
// A slider of the home HUD that fills from empty to full over a fixed time
// and then raises Completed, once per fill. Callers that wait at the same time
// share it by counting: the first Show shows it and starts a fill, the Hide
// that brings the count back to 0 hides it, ForceHide resets it whatever the
// count. A Hide with no Show outstanding changes nothing, so the next Show
// always shows the bar.
#include <cstdint>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Slider.h"

namespace game {

class TimedProgressBar : public platform::Behaviour {
    HF_TYPE_BODY(TimedProgressBar)
public:
    static constexpr float kDefaultDuration = 3.0f;

    float duration = kDefaultDuration;
    platform::WeakRef<platform::Slider> slider;
    // A fill reached the end (thread-safe to add and remove).
    platform::Event<> Completed;

    void Show();
    void Hide();
    void ForceHide();
    void Restart();
    void Deactivate();

    bool Running() const { return running_; }
    std::int32_t RequestCount() const { return requests_; }

    void Update() override;

private:
    bool running_ = false;
    std::int32_t requests_ = 0;
};
HF_TYPE(TimedProgressBar, "Survival.Building.TimedProgressBar", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(TimedProgressBar, duration, slider)

} // namespace game
