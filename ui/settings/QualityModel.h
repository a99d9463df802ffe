#pragma once
// Holds the saved graphics settings. The state manager hands it the stored
// record (or a new one with the defaults) when it registers; it saves a
// changed record when destroyed.

#include "framework/models/SceneModel.h"
#include "framework/state/IDataHandler.h"
#include "ui/settings/QualityPlayerData.h"

namespace game::settings {

class QualityModel : public framework::SceneModel, public framework::IDataHandler<QualityPlayerData> {
    HF_TYPE_BODY(QualityModel)
public:
    const QualityPlayerData& Data(framework::DataTag<QualityPlayerData> = {}) const override {
        saved_ = data_;
        return data_;
    }
    QualityPlayerData& Data() { return data_; }
    void InjectData(QualityPlayerData data) override { data_ = saved_ = data; }
    void StateUpdated() override {}

    void Save() { Serialize(); }

protected:
    void OnDestroyed() override;

private:
    QualityPlayerData data_;
    mutable QualityPlayerData saved_;
};
HF_TYPE(QualityModel, "Scripts.SettingsWindow.MVC.SubControllers.Quality.QualityModel",
        HF_BASES(framework::SceneModel, framework::ISerializable), .module = "Game")

}  // namespace game::settings
