#pragma once
// Kills feed the battle pass: every enemy that dies is looked up by its mob id
// (its character's, or its object's MobBalanceApplier's when the character
// has none) and the row's points go to BattlePassController.AddExperience.
// Enemies without a row, or without any mob id, give nothing.

#include <cstdint>

#include "framework/controllers/SceneController.h"
#include "game/progression/battlepass/BattlePassMonsterModel.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class BattlePassController;
class MeleeEnemyAI;

class BattlePassMonsterController : public framework::SceneController<BattlePassMonsterModel> {
    HF_TYPE_BODY(BattlePassMonsterController)
public:
    // The controller injected last; null once it is gone.
    static BattlePassMonsterController* Instance();

    void Inject() override;
    void Subscribe() override;
    void Unsubscribe() override;

    // The mob id a dying enemy counts as; -1 when it has none.
    static std::int32_t MobIdOf(const MeleeEnemyAI& enemy);
    void OnEnemyDead(MeleeEnemyAI& enemy);

private:
    platform::WeakRef<BattlePassController> battlePass_;
    platform::Connection dead_;
};
HF_TYPE(BattlePassMonsterController, "Survival.BattlePass.BattlePassMonsterController",
        HF_BASES(framework::SceneController<BattlePassMonsterModel>), .module = "Game")

}  // namespace game
