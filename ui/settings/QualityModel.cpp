#include "ui/settings/QualityModel.h"

#include "platform/codec/JsonRecord.h"

HF_JSON_INSTANTIATE(game::settings::QualityPlayerData);

namespace game::settings {

void QualityModel::OnDestroyed() {
    if (data_.QualityLevel != saved_.QualityLevel || data_.IsFrameRateClamped != saved_.IsFrameRateClamped)
        Serialize();
    framework::SceneModel::OnDestroyed();
}

}  // namespace game::settings
