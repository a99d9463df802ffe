#pragma once
// The two saved global volumes, 0..1 as the sliders gave them (the mixer
// conversion clamps, the record does not). Stored as JSON under its full name.

#include "framework/state/ISerializable.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game::audio {

struct VolumeData : framework::ISavedData {
    float SoundVolume = 1;
    float MusicVolume = 1;
};
HF_RECORD(VolumeData, SoundVolume, MusicVolume)
HF_TYPE(VolumeData, "Scripts.SettingsWindow.MVC.SubControllers.SoundVolume.Datas.VolumeData",
        HF_BASES(framework::ISavedData), .module = "Game")

}  // namespace game::audio
