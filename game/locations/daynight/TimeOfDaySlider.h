#pragma once
// A developer control of the time of day: moving the slider on its object
// sets the game's day fraction (and shows the clock in its text when one is
// set); after every frame the slider shows the current day fraction.
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Slider;
class Text;
}

namespace game {

class TimeOfDaySlider : public platform::Behaviour {
    HF_TYPE_BODY(TimeOfDaySlider)
public:
    platform::WeakRef<platform::Text> text;

    void OnValueChanged(float value);

protected:
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    platform::WeakRef<platform::Slider> slider_;
};
HF_TYPE(TimeOfDaySlider, "Survival.Locations.TimeOfDaySlider", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(TimeOfDaySlider, text)

} // namespace game
