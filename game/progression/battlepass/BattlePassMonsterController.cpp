/*
 * Turns enemy deaths into battle pass experience. Inject looks up the battle pass controller, and
 * Subscribe listens to the death event shared by all melee enemies. Each death is then resolved
 * from enemy to mob id to table row, whose points go to the battle pass.
 */
#include "game/progression/battlepass/BattlePassMonsterController.h"

#include "framework/controllers/ControllersManager.h"
#include "game/actors/ai/MeleeEnemyAI.h"
#include "game/actors/spawning/MobBalanceApplier.h"
#include "game/player/BaseCharacterController.h"
#include "game/progression/battlepass/BattlePassController.h"

namespace game {
namespace {

// The static is created on first use. Being weak, it does not keep the controller alive.
platform::WeakRef<BattlePassMonsterController>& Latest() {
    static platform::WeakRef<BattlePassMonsterController> latest;
    return latest;
}

}  // namespace

BattlePassMonsterController* BattlePassMonsterController::Instance() { return Latest().Get(); }

void BattlePassMonsterController::Inject() {
    framework::SceneController<BattlePassMonsterModel>::Inject();
    // The controller injected last replaces the earlier one as Instance().
    Latest() = platform::WeakRef<BattlePassMonsterController>(this);
    if (framework::ControllersManager* controllers = GetControllersManager())
        battlePass_ = platform::WeakRef<BattlePassController>(controllers->Get<BattlePassController>());
}

void BattlePassMonsterController::Subscribe() {
    framework::SceneController<BattlePassMonsterModel>::Subscribe();
    // The handler captures this, so Unsubscribe has to disconnect it before the controller goes
    // away.
    dead_ = MeleeEnemyAI::OnDead().Connect([this](MeleeEnemyAI& enemy) { OnEnemyDead(enemy); });
}

void BattlePassMonsterController::Unsubscribe() {
    dead_.Disconnect();
    framework::SceneController<BattlePassMonsterModel>::Unsubscribe();
}

std::int32_t BattlePassMonsterController::MobIdOf(const MeleeEnemyAI& enemy) {
    // -1 stands for no id. The character's id wins, and the balance component is asked only if
    // that gave none: a character with -1 and a component with 7 yield 7.
    std::int32_t mobId = -1;
    if (const BaseCharacterController* character = enemy.Character()) mobId = character->MobId;
    if (mobId == -1)
        if (const MobBalanceApplier* balance = enemy.GetComponent<MobBalanceApplier>()) mobId = balance->MobId;
    return mobId;
}

void BattlePassMonsterController::OnEnemyDead(MeleeEnemyAI& enemy) {
    const BattlePassMonsterModel* model = GetModel();
    BattlePassController* battlePass = battlePass_.Get();
    const std::int32_t mobId = MobIdOf(enemy);
    if (!model || !battlePass || mobId == -1) return;
    // A mob without a row earns nothing; a row with 20 points adds 20 experience.
    if (const BattlePassMonsterConfig* row = model->FindByMobId(mobId)) battlePass->AddExperience(row->Points);
}

}  // namespace game
