#pragma once
// Holds the death record. Its state update does nothing: the record reaches
// the store when every model is saved at a save point, or when the death
// controller writes it at once (the dying mark must survive a kill).

#include "framework/models/SceneModel.h"
#include "framework/state/IDataHandler.h"
#include "game/player/death/PlayerDeathData.h"

namespace game {

class PlayerDeathModel : public framework::SceneModel, public framework::IDataHandler<PlayerDeathData> {
    HF_TYPE_BODY(PlayerDeathModel)
public:
    const PlayerDeathData& Data(framework::DataTag<PlayerDeathData> = {}) const override { return data_; }
    PlayerDeathData& Data() { return data_; }
    void InjectData(PlayerDeathData data) override { data_ = data; }
    void StateUpdated() override {}
    // Writes the record through the framework now.
    void Save() { Serialize(); }

private:
    PlayerDeathData data_;
};
HF_TYPE(PlayerDeathModel, "Patterns.Scripts.Player.PlayerDeath.PlayerDeathModel",
        HF_BASES(framework::SceneModel, framework::ISerializable), .module = "Game")

} // namespace game
