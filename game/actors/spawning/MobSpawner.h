#pragma once
// Places a fresh location's enemies and loot objects at their authored points
// when the scene starts, at the current tier. A location restored from its
// save spawns nothing: the save brings its objects back.
//
// A spawned object is tiered (box name, tier, tables and stats) while it is
// still inactive and only then enabled, so its loot generator, which reads its
// table when enabled, rolls the tier's table and nothing else.

#include <vector>

#include "game/actors/spawning/MobSpawnData.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class MobSpawnEntry;
class MobTierController;

class MobSpawner : public platform::Behaviour {
    HF_TYPE_BODY(MobSpawner)
public:
    // None: the spawner's own transform.
    platform::WeakRef<platform::Transform> SpawnParent;
    std::vector<platform::WeakRef<MobSpawnEntry>> Entries;

    platform::Transform& Root() const;
    MobTierController* TierController() const;

    void Start() override;
    void SpawnAll();
    // The object placed, prepared (Initialize) while still inactive, then
    // enabled; null when the template is missing.
    platform::GameObject* Spawn(const MobSpawnPoint& point, const MobSpawnData& data);
    void Initialize(platform::GameObject& instance, const MobSpawnData& data);

private:
    platform::Object* GetTemplate(const MobSpawnData& data) const;
    platform::Vector3 SamplePosition(const MobSpawnPoint& point, const MobSpawnData& data) const;
    std::int32_t CurrentTier() const;
};
HF_TYPE(MobSpawner, "Survival.Mobs.MobSpawner", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(MobSpawner, SpawnParent, Entries)

} // namespace game
