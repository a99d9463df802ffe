#pragma once
// A HUD bar of a value over a maximum: an optional slider and "value/max"
// label follow at once, the fill slides to the new share over fillDuration and
// the trailing fill (optional) follows only once the fill has arrived.
//
// A value equal to the last accepted one is ignored, and so is any value while
// the bar is hidden (it is not stored, so the same value is taken once shown).
// A maximum of 0 or less shows an empty fill rather than dividing by it.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Slider.h"
#include "platform/ui/widgets/Text.h"

namespace game::hud {

class StatBarView : public platform::Behaviour {
    HF_TYPE_BODY(StatBarView)
public:
    // Scene settings.
    platform::WeakRef<platform::Image> fill;
    platform::WeakRef<platform::Image> trailing;
    platform::WeakRef<platform::Slider> slider;
    platform::WeakRef<platform::Text> valueLabel;
    float fillDuration = 0.1f;  // seconds of one slide

    void SetValue(float value, float maxValue);

    float LastValue() const { return lastValue_; }
    bool Filling() const { return running_.IsRunning(); }
    // The share a value shows of a maximum: 0 for a maximum of 0 or less.
    static float Fraction(float value, float maxValue);

private:
    platform::Routine Fill(float value, float maxValue);
    platform::Routine Slide(float target, platform::WeakRef<platform::Image> image);

    platform::RoutineHandle running_;
    float lastValue_ = 0;
};
HF_TYPE(StatBarView, "Survival.UI.Hud.StatBarView", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(StatBarView, fill, trailing, slider, valueLabel, fillDuration)

} // namespace game::hud
