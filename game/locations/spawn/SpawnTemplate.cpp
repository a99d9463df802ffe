/*
 * Resolves a list entry to an original, copies it by its actual type, and names a container in the
 * copy; callers must handle null from the first two steps.
 */
#include "game/locations/spawn/SpawnTemplate.h"

#include "game/core/EnemyTemplateRegistry.h"
#include "game/locations/save/LocationSaveManager.h"
#include "platform/assets/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"

namespace game {

platform::Object* FindSpawnTemplate(const std::string& folder, const std::string& name) {
    if (name.empty()) return nullptr;
    const std::string path = folder.empty() ? name : folder + "\\" + name;
    // A packaged prefab wins over a registered enemy template of the same name.
    if (platform::Object* packaged = platform::Resources::Load<platform::Prefab>(path)) return packaged;
    EnemyTemplateRegistry* registry = EnemyTemplateRegistry::Instance();
    // The registry is asked by bare name, so the folder plays no part here.
    return registry ? registry->FindTemplate(name) : nullptr;
}

platform::GameObject* InstantiateSpawnTemplate(platform::Object& original, const platform::Vector3& position,
                                               const platform::Quaternion& rotation, platform::Transform* parent) {
    // The originals come as a common base type, so the cast picks the matching copy call.
    if (auto* prefab = dynamic_cast<platform::Prefab*>(&original))
        return platform::Instantiate(*prefab, position, rotation, parent);
    if (auto* object = dynamic_cast<platform::GameObject*>(&original))
        return &platform::Instantiate(*object, position, rotation, parent);
    return nullptr;
}

void NameSpawnedContainer(platform::GameObject& spawned) {
    LocationSaveManager* saves = LocationSaveManager::Instance();
    // Without a save manager the container keeps the name it came with.
    if (!saves) return;
    for (platform::Transform* part : spawned.GetComponentsInChildren<platform::Transform>(true))
        if (auto container = saves->Access().Container(part->GetGameObject())) {
            container->SetDynamic(true);
            container->SetUniqueName("BoxDyn" + std::to_string(saves->NextBoxNumber()));
            // Stops at the first container: others in the copy keep their names, and one copy uses
            // at most one box number.
            return;
        }
}

} // namespace game
