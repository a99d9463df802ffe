/*
 * Funnels clicks and stored values through one Apply, which keeps slider, sprites, label and isOn
 * in step before telling the listeners.
 */
#include "screens/hud/widgets/SwapSliderSetting.h"

#include "platform/runtime/Numeric.h"

namespace game::hud {

void SwapSliderSetting::OnEnable() {
    if (platform::Slider* s = slider.Get()) s->interactable = false;
}

void SwapSliderSetting::OnPointerClick(platform::PointerEventData& /*eventData*/) { Apply(!isOn); }

void SwapSliderSetting::Apply(float value) {
    if (platform::Slider* s = slider.Get()) s->SetValue(value);
    platform::Image* second = secondImage.Get();
    platform::Image* main = mainImage.Get();
    if (platform::Approximately(value, 0.0f)) {
        isOn = false;
        if (second) second->sprite = secondOff;
        if (main) main->sprite = mainOff;
        if (platform::Localize* text = label.Get()) text->SetTerm(kOffTerm);
    } else if (platform::Approximately(value, 1.0f)) {
        isOn = true;
        if (second) second->sprite = secondOn;
        if (main) main->sprite = mainOn;
        if (platform::Localize* text = label.Get()) text->SetTerm(kOnTerm);
    } else {
        // A value such as 0.5 has already moved the slider, but isOn stays and changed_ is not
        // raised.
        return;
    }
    // Raised even when isOn already had this value, so Initialize notifies too.
    changed_.Invoke(isOn);
    // Puts the slider back on value if a listener moved it.
    if (platform::Slider* s = slider.Get()) s->SetValue(value);
}

}  // namespace game::hud
