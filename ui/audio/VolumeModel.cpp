#include "ui/audio/VolumeModel.h"

#include "platform/codec/JsonRecord.h"

HF_JSON_INSTANTIATE(game::audio::VolumeData);

namespace game::audio {

void VolumeModel::OnDestroyed() {
    if (data_.MusicVolume != saved_.MusicVolume || data_.SoundVolume != saved_.SoundVolume) Serialize();
    framework::SceneModel::OnDestroyed();
}

}  // namespace game::audio
