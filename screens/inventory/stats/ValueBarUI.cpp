/*
 * Draws one current/maximum pair into whichever of the text, slider and image are set. Repaint
 * computes the fill once and feeds all three, with hiding rules of their own, and SetActive does
 * the showing and hiding. Views with an empty format call SetText for the label instead.
 */
#include "screens/inventory/stats/ValueBarUI.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Decimal.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Slider.h"
#include "platform/ui/widgets/Text.h"
#include "ui/audio/AudioManager.h"
#include "ui/inventory/components/AnimatedValueText.h"

namespace game::inventory {
namespace {

// Unset references stay empty and targets outside the map are kept. A mapped object of another
// type gives an empty reference, because the cast yields null.
template <class T>
platform::WeakRef<T> Remapped(const platform::WeakRef<T>& from,
                              const std::unordered_map<const platform::Object*, platform::Object*>& remap) {
    T* target = from.Get();
    if (!target) return {};
    auto found = remap.find(target);
    return found == remap.end() ? from : platform::WeakRef<T>(dynamic_cast<T*>(found->second));
}

}  // namespace

// The whole-struct copy brings the settings along; only the three widget references are then
// redirected. The activation sound stays shared between both bars.
void ValueBarUI::CopyRemapped(const ValueBarUI& from,
                              const std::unordered_map<const platform::Object*, platform::Object*>& remap) {
    *this = from;
    text = Remapped(from.text, remap);
    slider = Remapped(from.slider, remap);
    image = Remapped(from.image, remap);
}

double ValueBarUI::Rounded(float value, int decimals) {
    // Infinities and NaN have no decimal form, so they show as 0.
    if (!std::isfinite(value)) return 0;
    try {
        return platform::Decimal::Round(platform::Decimal::FromFloat(value), std::clamp(decimals, 0, 28)).ToDouble();
    } catch (const std::exception&) {
        // Beyond the decimal range: too large to carry a fraction anyway.
        return value;
    }
}

void ValueBarUI::Repaint(float current, float max) {
    // A maximum of 0 (an empty cooldown, a stat without range) has no fill rather than NaN.
    const float fill = max > 0 ? current / max : 0.0f;
    if (platform::Text* label = text.Get()) {
        // Negative values count as zero here and hide the label too.
        if (current < 0.0001f && hideTextWhenZero) {
            label->SetText("");
            SetActive(label, false);
        } else if (!format.empty()) {
            try {
                // The format may use {2} for the fill: 1 of 3 at one decimal place passes 1, 3 and
                // 0.3.
                label->SetText(platform::Format(format, Rounded(current, roundToDecimals), Rounded(max, roundToDecimals),
                                                Rounded(fill, roundToDecimals)));
            } catch (const platform::FormatError& error) {
                // After a format error the label keeps its previous text and is still shown.
                platform::Log::Error(std::string("[ValueBarUI] Format '") + format + "': " + error.what());
            }
            SetActive(label, true);
        } else {
            // Without a format the view sets the text itself (SetText); blanking it here
            // first would make an animated label pop on every repaint of the same value.
            SetActive(label, true);
        }
    }
    if (platform::Slider* bar = slider.Get()) {
        bar->minValue = 0;
        bar->maxValue = max > 0 ? max : 0;
        SetActive(bar, !(current <= 0.0001f && hideSliderWhenZero));
        // Set without notifying, so that a repaint doesn't look like a change made on the slider.
        if (bar->Value() != current) bar->SetValueWithoutNotify(current);
    }
    if (platform::Image* fillImage = image.Get()) {
        // Tiny fills hide the image: 1 of 2000 is 0.0005. There is no upper limit, so 50 of 40
        // passes on 1.25.
        SetActive(fillImage, fill > 0.001f);
        if (fillImage->FillAmount() != fill) fillImage->SetFillAmount(fill);
    }
}

void ValueBarUI::SetText(const std::string& value, bool isAnimated) {
    platform::Text* label = text.Get();
    if (!label) return;
    // Animation needs both the flag and a label of the animated type; otherwise the text is set
    // plainly.
    if (auto* animated = dynamic_cast<AnimatedValueText*>(label); animated && isAnimated)
        animated->SetAnimatedText(value);
    else
        label->SetText(value);
}

void ValueBarUI::HideAll() {
    SetActive(text.Get(), false);
    SetActive(slider.Get(), false);
    SetActive(image.Get(), false);
}

void ValueBarUI::PlayActivationSound() const {
    if (activationAudio) audio::AudioManager::PlayClip(activationAudio);
}

// Null is accepted, which lets HideAll pass references that are unset. Switching the object
// affects everything else on it as well.
void ValueBarUI::SetActive(platform::Component* component, bool on) {
    if (!component) return;
    platform::GameObject& object = component->GetGameObject();
    if (object.ActiveSelf() != on) object.SetActive(on);
    if (auto* behaviour = dynamic_cast<platform::Behaviour*>(component); behaviour && behaviour->Enabled() != on)
        behaviour->SetEnabled(on);
}

}  // namespace game::inventory
