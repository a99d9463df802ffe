#include "game/actors/spawning/SpawningTypes.h"

#include "framework/balance/BalanceRowType.h"
#include "game/actors/spawning/DisableSpawner.h"
#include "game/actors/spawning/EnemyBalanceController.h"
#include "game/actors/spawning/MobBalanceApplier.h"
#include "game/actors/spawning/MobBalanceTable.h"
#include "game/actors/spawning/MobSpawnEntry.h"
#include "game/actors/spawning/MobSpawner.h"
#include "game/actors/spawning/MobTierBalance.h"
#include "game/actors/spawning/MobTierChangedEvent.h"
#include "game/actors/spawning/MobTierController.h"
#include "game/actors/spawning/SpawningRows.h"
#include "game/actors/spawning/TieredMob.h"
#include "game/actors/spawning/waves/WaveTypes.h"
#include "platform/codec/JsonRecord.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/runtime/TypeInfo.h"

HF_JSON_INSTANTIATE(std::vector<game::TierConfig>);
HF_JSON_INSTANTIATE(std::vector<game::MobBalance>);

namespace game {

void RegisterSpawningTypes(platform::TypeRegistry& registry) {
    registry.Register<TierConfig>();
    registry.Register<MobBalance>();
    registry.Register<MobTierBalance>();
    registry.Register<MobBalanceTable>();
    registry.Register<MobTierChangedEvent>();
    registry.Register<MobTierController>();
    registry.Register<EnemyBalanceController>();
    registry.Register<TieredMob>();
    registry.Register<MobBalanceApplier>();
    registry.Register<MobSpawnEntry>();
    registry.Register<MobSpawner>();
    registry.Register<DisableSpawner>();
    RegisterWaveTypes(registry);
}

void RegisterSpawningComponents() {
    platform::ComponentRegistry::Register<DisableSpawner>();
    platform::ComponentRegistry::Register<MobTierController>();
    platform::ComponentRegistry::Register<EnemyBalanceController>();
    platform::ComponentRegistry::Register<TieredMob>();
    platform::ComponentRegistry::Register<MobBalanceApplier>();
    platform::ComponentRegistry::Register<MobSpawnEntry>();
    platform::ComponentRegistry::Register<MobSpawner>();
    RegisterWaveComponents();
}

void RegisterSpawningBalanceTypes(framework::BalanceTypes& types) {
    types.Add<TierConfig>();
    types.Add<MobBalance>();
}

} // namespace game
