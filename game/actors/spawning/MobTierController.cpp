#include "game/actors/spawning/MobTierController.h"

#include <string>

#include "framework/events/EventManager.h"
#include "game/actors/spawning/EnemyBalanceController.h"
#include "game/actors/spawning/MobBalanceApplier.h"
#include "game/actors/spawning/MobTierChangedEvent.h"
#include "game/actors/spawning/ITieredPart.h"
#include "game/actors/spawning/TieredMob.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerExperienceController.h"
#include "platform/engine/GameObject.h"
#include "ui/general/UiControllersLocator.h"

namespace game {

MobTierController::~MobTierController() { general::UiControllersLocator::Leave(this); }

void MobTierController::OnCreated() { general::UiControllersLocator::Enter(this); }

std::int32_t MobTierController::Level() const {
    if (level) return level();
    if (GameManager* manager = GameManager::Instance()) return manager->Experience().Level();
    return 1;
}

std::int32_t MobTierController::CurrentTier() const {
    static const MobTierBalance defaults;
    const MobTierBalance* table = GetModel() ? GetModel() : &defaults;
    return MobTierBalance::TierForLevel(table->Config(), Level()).value_or(1);
}

void MobTierController::Add(TieredMob& mob) { ApplyTier(mob); }

void MobTierController::ApplyTier(TieredMob& mob) {
    if (auto* tiered = mob.GetGameObject().GetComponent<ITieredPart>()) tiered->ApplyTier(mob.Tier);
    if (auto* applier = mob.GetGameObject().GetComponent<MobBalanceApplier>())
        applier->Apply(BalanceFor(applier->MobId, mob.Tier));
}

const MobBalance* MobTierController::BalanceFor(std::int32_t mobId, std::int32_t tier) const {
    EnemyBalanceController* holder = general::UiControllersLocator::EnemyBalance();
    const MobBalanceTable* table = holder ? holder->GetModel() : nullptr;
    return table ? table->Get(MobRowId(mobId, tier)) : nullptr;
}

void MobTierController::Subscribe() {
    if (level || !GameManager::Instance()) return;
    levelChanged_ = GameManager::Instance()->Experience().OnLevelChanged.Connect([this](std::int32_t) { PublishTier(); });
}

void MobTierController::Unsubscribe() { levelChanged_.Disconnect(); }

void MobTierController::Initialize() { PublishTier(); }

void MobTierController::PublishTier() {
    if (framework::EventManager* bus = GetEventManager()) bus->Publish(MobTierChangedEvent(CurrentTier()));
}

} // namespace game
