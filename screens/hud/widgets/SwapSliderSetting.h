#pragma once
// An on/off switch of the settings popup drawn as a two-position slider: a
// click flips it, Initialize applies a stored value. Only the two ends count:
// a value between them moves the slider and changes nothing else. Each switch
// to on or off swaps the sprites, relabels "Settings_Popup/On_Label" or
// "Off_Label" and raises the changed event. The slider cannot be dragged.

#include "platform/assets/Sprite.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/localization/Localize.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/events/EventInterfaces.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Slider.h"

namespace game::hud {

class SwapSliderSetting : public platform::Behaviour, public platform::IPointerClickHandler {
    HF_TYPE_BODY(SwapSliderSetting)
public:
    static constexpr const char* kOnTerm = "Settings_Popup/On_Label";
    static constexpr const char* kOffTerm = "Settings_Popup/Off_Label";

    platform::WeakRef<platform::Slider> slider;
    platform::WeakRef<platform::Image> mainImage;
    platform::WeakRef<platform::Image> secondImage;  // optional
    platform::Sprite* mainOff = nullptr;
    platform::Sprite* mainOn = nullptr;
    platform::Sprite* secondOff = nullptr;
    platform::Sprite* secondOn = nullptr;
    platform::WeakRef<platform::Localize> label;
    bool isOn = false;

    void Initialize(float value) { Apply(value); }
    void AddChanged(platform::Delegate<void(bool)> listener) { changed_.Add(listener); }
    void RemoveChanged(const platform::Delegate<void(bool)>& listener) { changed_.Remove(listener); }

    void OnEnable() override;
    void OnPointerClick(platform::PointerEventData& eventData) override;

private:
    void Apply(float value);
    void Apply(bool value) { Apply(value ? 1.0f : 0.0f); }

    platform::Event<bool> changed_;
};
HF_TYPE(SwapSliderSetting, "Survival.UI.SwapSliderSetting", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(SwapSliderSetting, slider, mainImage, secondImage, mainOff, mainOn, secondOff, secondOn, label, isOn)

}  // namespace game::hud
