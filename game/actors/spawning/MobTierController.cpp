#include "game/actors/spawning/MobTierController.h"

#include <string>

#include "framework/events/EventManager.h"
#include "game/actors/spawning/EnemyBalanceController.h"
#include "game/actors/spawning/LootTableRegistry.h"
#include "game/actors/spawning/MobBalanceApplier.h"
#include "game/actors/spawning/MobTierChangedEvent.h"
#include "game/actors/spawning/TieredLootGenerator.h"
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

LootTableRegistry* MobTierController::LootSettings() const { return LootTableRegistry::Instance(); }

void MobTierController::Add(TieredMob& mob) { ApplyTier(mob); }

void MobTierController::ApplyTier(TieredMob& mob) {
    const std::string suffix = "_T" + std::to_string(mob.Tier);
    if (auto* tiered = mob.GetGameObject().GetComponent<TieredLootGenerator>()) {
        LootTableRegistry* registry = LootSettings();
        tiered->SetMainTable(registry ? registry->GetObject(tiered->MainTableName + suffix) : nullptr);
        if (!tiered->AdditionalTableName.empty())
            tiered->SetAdditionalTable(registry ? registry->GetObject(tiered->AdditionalTableName + suffix) : nullptr);
    }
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
