#pragma once
// The settings window's volume sliders. Dragging moves the slider and its
// label only; the volume is stored, applied and published once, when the
// pointer that pressed the slider is released. While shown, each slider also
// follows the controller's listeners (Refresh) without storing anything.

#include "framework/views/UIPanel.h"
#include "platform/codec/Record.h"
#include "ui/audio/VolumeController.h"

namespace platform {
class Slider;
class Text;
class PointerEventData;
}  // namespace platform

namespace game::audio {

class VolumeUIController : public framework::UIPanel, public framework::IControllerHandler<VolumeController> {
    HF_TYPE_BODY(VolumeUIController)
public:
    void ListControllerHandlers(framework::ControllerHandlerList& list) override { list.Add<VolumeController>(*this); }

    // Sets the slider (without notice) and the label to the whole percent: 0.999 shows "99%".
    void Display(float value);
    void Commit(platform::PointerEventData& eventData);

    platform::WeakRef<platform::Slider> slider;
    platform::WeakRef<platform::Text> label;

protected:
    void Subscribe() override;
    void Unsubscribe() override;
    virtual void Listen(VolumeController& controller, bool add) = 0;
    virtual void Store(VolumeController& controller, float value) = 0;

private:
    void OnSliderMoved(float value) { Display(value); }
    bool subscribed_ = false;
};
HF_TYPE(VolumeUIController, "Scripts.SettingsWindow.MVC.SubControllers.SoundVolume.VolumeUIController",
        HF_BASES(framework::UIPanel), .module = "Game", .creatable = false)

class MusicVolumeUIController : public VolumeUIController {
    HF_TYPE_BODY(MusicVolumeUIController)
protected:
    void Listen(VolumeController& controller, bool add) override;
    void Store(VolumeController& controller, float value) override { controller.SetMusicVolume(value); }
};
HF_TYPE(MusicVolumeUIController, "Scripts.SettingsWindow.MVC.SubControllers.SoundVolume.MusicVolumeUIController",
        HF_BASES(VolumeUIController), .module = "Game")
HF_RECORD_DERIVED(MusicVolumeUIController, framework::UIPanel, slider, label)

class SoundVolumeUIController : public VolumeUIController {
    HF_TYPE_BODY(SoundVolumeUIController)
protected:
    void Listen(VolumeController& controller, bool add) override;
    void Store(VolumeController& controller, float value) override { controller.SetSoundVolume(value); }
};
HF_TYPE(SoundVolumeUIController, "Scripts.SettingsWindow.MVC.SubControllers.SoundVolume.SoundVolumeUIController",
        HF_BASES(VolumeUIController), .module = "Game")
HF_RECORD_DERIVED(SoundVolumeUIController, framework::UIPanel, slider, label)

}  // namespace game::audio
