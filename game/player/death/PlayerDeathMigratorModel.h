#pragma once
// Holds the migration mark; written at once when the migration sets it, so a
// kill afterwards never hands the old counters over a second time.

#include "framework/models/SceneModel.h"
#include "framework/state/IDataHandler.h"
#include "game/player/death/PlayerDeathMigratorData.h"

namespace game {

class PlayerDeathMigratorModel : public framework::SceneModel, public framework::IDataHandler<PlayerDeathMigratorData> {
    HF_TYPE_BODY(PlayerDeathMigratorModel)
public:
    const PlayerDeathMigratorData& Data(framework::DataTag<PlayerDeathMigratorData> = {}) const override {
        return data_;
    }
    PlayerDeathMigratorData& Data() { return data_; }
    void InjectData(PlayerDeathMigratorData data) override { data_ = data; }
    void StateUpdated() override {}
    void Save() { Serialize(); }

private:
    PlayerDeathMigratorData data_;
};
HF_TYPE(PlayerDeathMigratorModel, "Patterns.Scripts.Player.PlayerDeath.PlayerDeathMigratorModel",
        HF_BASES(framework::SceneModel, framework::ISerializable), .module = "Game")

} // namespace game
