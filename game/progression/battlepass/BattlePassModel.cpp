/*
 * Fills the model's enabled flag, end time and start level from the shared constants model once
 * the base initialisation has run.
 */
#include "game/progression/battlepass/BattlePassModel.h"

#include "framework/models/ModelManager.h"
#include "game/core/manager/ConstantsModel.h"
#include "platform/runtime/Log.h"

namespace game {

void BattlePassModel::Initialize() {
    framework::SceneModel::Initialize();
    // The constants are a model of the core's registry; whoever comes first makes it.
    const ConstantsModel* constants = nullptr;
    if (framework::ModelManager* models = GetModelManager()) constants = &models->GetOrCreate<ConstantsModel>();
    // The pointer is null when there is no model manager; ReadConstants handles and logs that
    // case.
    ReadConstants(constants);
}

void BattlePassModel::ReadConstants(const IConstantsReader* constants) {
    // Returning here leaves the fields as they were: on a fresh model that is disabled, no end
    // time and start level 0.
    if (!constants) {
        platform::Log::Error("[BattlePass] No balance constants: the battle pass constants read as none", this);
        return;
    }
    isEnabled_ = constants->ReadConfigValue<bool>("BattlePass/IsEnabled");
    endTime_ = constants->ReadConfigDateTime("BattlePass/EndTime");
    startLevel_ = constants->ReadConfigValue<std::int32_t>("BattlePass/StartLevel");
}

}  // namespace game
