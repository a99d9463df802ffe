#include "ui/audio/VolumeUIController.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/widgets/Slider.h"
#include "platform/ui/widgets/Text.h"
#include "ui/general/utility/ComponentExtensionMethods.h"
#include "ui/pointer/PointerRelays.h"

namespace game::audio {

void VolumeUIController::Display(float value) {
    if (platform::Slider* s = slider.Get()) s->SetValueWithoutNotify(value);
    if (platform::Text* text = label.Get()) text->SetText(std::to_string(static_cast<int>(value * 100)) + "%");
}

void VolumeUIController::Commit(platform::PointerEventData&) {
    VolumeController* controller = GetController();
    platform::Slider* s = slider.Get();
    if (controller && s) Store(*controller, s->Value());
}

void VolumeUIController::Subscribe() {
    UIPanel::Subscribe();
    VolumeController* controller = GetController();
    if (controller) Listen(*controller, true);
    subscribed_ = controller != nullptr;
    if (platform::Slider* s = slider.Get()) {
        general::GetOrAddComponent<pointer::PointerUpHandler>(*s).PointerUp.Add({this, &VolumeUIController::Commit});
        s->onValueChanged.AddListener({this, &VolumeUIController::OnSliderMoved});
    }
}

void VolumeUIController::Unsubscribe() {
    UIPanel::Unsubscribe();
    // The controller may be gone first at teardown.
    if (VolumeController* controller = GetController(); controller && subscribed_) Listen(*controller, false);
    subscribed_ = false;
    if (platform::Slider* s = slider.Get()) {
        if (auto* relay = s->GetGameObject().GetComponent<pointer::PointerUpHandler>())
            relay->PointerUp.Remove({this, &VolumeUIController::Commit});
        s->onValueChanged.RemoveListener({this, &VolumeUIController::OnSliderMoved});
    }
}

void MusicVolumeUIController::Listen(VolumeController& controller, bool add) {
    VolumeController::Listener listener{static_cast<VolumeUIController*>(this), &VolumeUIController::Display};
    if (add)
        controller.AddMusicVolumeListener(listener);
    else
        controller.RemoveMusicVolumeListener(listener);
}

void SoundVolumeUIController::Listen(VolumeController& controller, bool add) {
    VolumeController::Listener listener{static_cast<VolumeUIController*>(this), &VolumeUIController::Display};
    if (add)
        controller.AddSoundVolumeListener(listener);
    else
        controller.RemoveSoundVolumeListener(listener);
}

}  // namespace game::audio
