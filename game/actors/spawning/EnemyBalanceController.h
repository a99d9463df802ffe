#pragma once
// The holder through which the mob balance table is reached.

#include "framework/controllers/SceneController.h"
#include "game/actors/spawning/MobBalanceTable.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class EnemyBalanceController : public framework::SceneController<MobBalanceTable> {
    HF_TYPE_BODY(EnemyBalanceController)
public:
    ~EnemyBalanceController() override;

protected:
    void OnCreated() override;
};
HF_TYPE(EnemyBalanceController, "Survival.Mobs.EnemyBalanceController",
        HF_BASES(framework::SceneController<MobBalanceTable>), .module = "Game")

} // namespace game
