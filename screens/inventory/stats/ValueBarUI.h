#pragma once
// Shows a current value of a maximum: a text such as 12/40, a slider and a
// fill image, each optional. Numbers are rounded to roundToDecimals places,
// halves to the even digit, from the float's 7-significant-digit decimal value
// (2.25 shows 2.2, 2.35 shows 2.4). A maximum of 0 (or below) shows no fill.
// A plain object owned by its view.

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/codec/Record.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Object;
class Component;
class Image;
class Slider;
class Text;
}
namespace game::audio {
struct AudioClipInfo;
}

namespace game::inventory {

struct ValueBarUI {
    platform::WeakRef<platform::Text> text;
    std::string format = "{0}/{1}";
    int roundToDecimals = 1;
    bool hideTextWhenZero = true;
    platform::WeakRef<platform::Slider> slider;
    bool hideSliderWhenZero = false;
    platform::WeakRef<platform::Image> image;
    std::shared_ptr<audio::AudioClipInfo> activationAudio;

    void Repaint(float current, float max);
    void SetText(const std::string& value, bool isAnimated);
    void HideAll();
    void PlayActivationSound() const;
    // Sets the component's object active or not, and its enabled state when it differs.
    static void SetActive(platform::Component* component, bool on);
    // The number rounded as the bar shows it.
    static double Rounded(float value, int decimals);
    // A copied view's bar draws into the copy's labels, slider and image, not the original's.
    void CopyRemapped(const ValueBarUI& from, const std::unordered_map<const platform::Object*, platform::Object*>& remap);
};
HF_RECORD(ValueBarUI, text, format, roundToDecimals, hideTextWhenZero, slider, hideSliderWhenZero, image)

}  // namespace game::inventory
