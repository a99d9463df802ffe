#pragma once
// Holds the saved volumes. The state manager hands it the stored record (or a
// new one at full volume) when it registers; it saves when destroyed.

#include "framework/models/SceneModel.h"
#include "framework/state/IDataHandler.h"
#include "ui/audio/VolumeData.h"

namespace game::audio {

class VolumeModel : public framework::SceneModel, public framework::IDataHandler<VolumeData> {
    HF_TYPE_BODY(VolumeModel)
public:
    const VolumeData& Data(framework::DataTag<VolumeData> = {}) const override { return data_; }
    VolumeData& Data() { return data_; }
    void InjectData(VolumeData data) override { data_ = data; }
    void StateUpdated() override {}

    // Writes the record through the framework (a no-op without a state manager).
    void Save() { Serialize(); }

protected:
    void OnDestroyed() override;

private:
    VolumeData data_;
};
HF_TYPE(VolumeModel, "Scripts.SettingsWindow.MVC.SubControllers.SoundVolume.VolumeModel",
        HF_BASES(framework::SceneModel, framework::ISerializable), .module = "Game")

}  // namespace game::audio
