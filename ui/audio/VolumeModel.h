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
    // Read when the record is saved: what is returned is then the saved state.
    const VolumeData& Data(framework::DataTag<VolumeData> = {}) const override {
        saved_ = data_;
        return data_;
    }
    VolumeData& Data() { return data_; }
    void InjectData(VolumeData data) override { data_ = saved_ = data; }
    void StateUpdated() override {}

    // Writes the record through the framework (a no-op without a state manager).
    void Save() { Serialize(); }

protected:
    void OnDestroyed() override;

private:
    VolumeData data_;
    // The last record loaded or saved: destruction writes only a change since
    // (a write after the quit's save point would be left unsaved at exit).
    mutable VolumeData saved_;
};
HF_TYPE(VolumeModel, "Scripts.SettingsWindow.MVC.SubControllers.SoundVolume.VolumeModel",
        HF_BASES(framework::SceneModel, framework::ISerializable), .module = "Game")

}  // namespace game::audio
