#pragma once
// Published on the bus each time a volume is stored, changed or not.

#include "framework/events/IEvent.h"
#include "platform/runtime/TypeInfo.h"

namespace game::audio {

struct MusicVolumeChanged : framework::IEvent {
    HF_EVENT_BODY(MusicVolumeChanged)
    float NewValue = 0;
};
HF_TYPE(MusicVolumeChanged, "Scripts.SettingsWindow.MVC.SubControllers.SoundVolume.MusicVolumeChanged",
        HF_BASES(framework::IEvent), .module = "Game")

struct SoundVolumeChanged : framework::IEvent {
    HF_EVENT_BODY(SoundVolumeChanged)
    float NewValue = 0;
};
HF_TYPE(SoundVolumeChanged, "Scripts.SettingsWindow.MVC.SubControllers.SoundVolume.SoundVolumeChanged",
        HF_BASES(framework::IEvent), .module = "Game")

}  // namespace game::audio
