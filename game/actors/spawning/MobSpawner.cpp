#include "game/actors/spawning/MobSpawner.h"

#include <string>

#include "game/actors/spawning/ILootObjectTemplates.h"
#include "game/actors/spawning/MobSpawnEntry.h"
#include "game/actors/spawning/MobTierController.h"
#include "game/actors/spawning/TieredMob.h"
#include "game/core/EnemyTemplateRegistry.h"
#include "game/locations/save/LocationSaveManager.h"
#include "game/items/collections/IInventoryItemContainer.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/nav/NavMesh.h"
#include "platform/runtime/Log.h"
#include "ui/general/UiControllersLocator.h"

namespace game {
namespace {

constexpr float kSampleDistance = 1.0f;
constexpr int kWalkableArea = 1;

std::string WithoutCloneSuffix(std::string name) {
    constexpr std::string_view suffix = "(Clone)";
    if (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
        name.erase(name.size() - suffix.size());
    return name;
}

}  // namespace

platform::Transform& MobSpawner::Root() const {
    if (platform::Transform* parent = SpawnParent.Get()) return *parent;
    return GetGameObject().GetTransform();
}

MobTierController* MobSpawner::TierController() const { return general::UiControllersLocator::TierController(); }

std::int32_t MobSpawner::CurrentTier() const {
    MobTierController* tiers = TierController();
    return tiers ? tiers->CurrentTier() : 1;
}

void MobSpawner::Start() {
    if (LocationSaveManager* saves = LocationSaveManager::Instance(); saves && saves->IsLocationSavable()) {
        platform::Log::Info("[Spawn] " + GetGameObject().Name() + ": the location is restored, nothing spawned", this);
        return;
    }
    SpawnAll();
}

void MobSpawner::SpawnAll() {
    // Copies: a spawned object's start may change the scene, not this list's meaning.
    const auto entries = Entries;
    for (const auto& ref : entries) {
        MobSpawnEntry* entry = ref.Get();
        if (!entry) continue;
        const MobSpawnData data = entry->SpawnData;
        Spawn(entry->SpawnPoint, data);
    }
}

platform::Object* MobSpawner::GetTemplate(const MobSpawnData& data) const {
    if (data.FromLootRegistry) {
        ILootObjectTemplates* loot = ILootObjectTemplates::Current();
        return loot ? loot->FindTemplate(data.Name) : nullptr;
    }
    std::string name = data.Name;
    if (data.IsTiered) name += "_T" + std::to_string(CurrentTier());
    EnemyTemplateRegistry* enemies = EnemyTemplateRegistry::Instance();
    return enemies ? enemies->Load(name) : nullptr;
}

platform::Vector3 MobSpawner::SamplePosition(const MobSpawnPoint& point, const MobSpawnData& data) const {
    platform::NavMeshHit hit;
    if (platform::NavMesh::SamplePosition(point.Position, hit, kSampleDistance, kWalkableArea)) return hit.position;
    platform::Log::Error("Can't calculate position " + data.Name + " " + std::to_string(data.Id) + " ", this);
    return point.Position;
}

platform::GameObject* MobSpawner::Spawn(const MobSpawnPoint& point, const MobSpawnData& data) {
    platform::Object* original = GetTemplate(data);
    auto* prefab = dynamic_cast<platform::Prefab*>(original);
    auto* object = dynamic_cast<platform::GameObject*>(original);
    if (!prefab && !object) {
        platform::Log::Error("Null Prefab: " + data.Name, this);
        return nullptr;
    }
    const platform::Vector3 position = SamplePosition(point, data);
    const platform::Quaternion rotation = platform::Quaternion::Euler(point.Rotation);

    // Built under an inactive holder, so nothing of the copy is enabled before
    // it has its tier; then moved under the root (still inactive) and enabled.
    platform::GameObject& holder = platform::GameObject::Create("MobSpawnerHolder");
    holder.SetActive(false);
    holder.GetTransform().SetParent(&Root(), false);
    platform::GameObject* made = prefab ? platform::Instantiate(*prefab, position, rotation, &holder.GetTransform())
                                        : &platform::Instantiate(*object, position, rotation, &holder.GetTransform());
    if (!made) {
        platform::DestroyImmediate(holder);
        platform::Log::Error("Null Prefab: " + data.Name, this);
        return nullptr;
    }
    const bool active = made->ActiveSelf();
    made->SetActive(false);
    made->GetTransform().SetParent(&Root(), true);
    platform::DestroyImmediate(holder);
    made->SetName(object ? object->Name() : WithoutCloneSuffix(made->Name()));

    Initialize(*made, data);
    const TieredMob* tiered = made->GetComponent<TieredMob>();
    platform::Log::Info("[Spawn] " + made->Name() + " (entry " + std::to_string(data.Id) + ") " +
                            (tiered ? "at tier " + std::to_string(tiered->Tier) : std::string("untiered")),
                        this);
    made->SetActive(active);
    return made;
}

void MobSpawner::Initialize(platform::GameObject& instance, const MobSpawnData& data) {
    if (auto* box = instance.GetComponent<IInventoryItemContainer>()) box->SetUniqueName(std::to_string(data.Id));
    if (!data.IsTiered) return;
    TieredMob& mob = instance.AddComponent<TieredMob>();
    mob.Tier = CurrentTier();
    mob.ApplyTier();
}

} // namespace game
