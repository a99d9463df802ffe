/*
 * Clones whole scene objects from the template for SceneObjectPool, and creates the root object
 * that pooled clones are parented under.
 */
#include "ui/general/pools/ObjectPools.h"

#include "ui/general/GeneralSettingsManager.h"

namespace game::general {

platform::Transform& detail::MakePoolRoot(std::string_view typeName) {
    platform::GameObject& root = platform::GameObject::Create(std::string(typeName) + "_PoolRoot");
    if (GeneralSettingsManager* manager = GeneralSettingsManager::instance()) {
        root.GetTransform().SetParent(&manager->GetGameObject().GetTransform(), false);
    } else {
        TessaryLogger::LogError("[PoolBase] No GeneralSettingsManager to hold the pool root " + root.Name());
    }
    return root.GetTransform();
}

SceneObjectPool::SceneObjectPool(platform::GameObject& baseObject, int startSize)
    : PoolBase(&baseObject, startSize, "GameObject") {
    // Runs here and not in PoolBase's constructor, because a virtual call made there could not
    // reach this class's Instantiate.
    Init();
}

platform::GameObject* SceneObjectPool::Instantiate() {
    platform::GameObject* base = BaseObject();
    // The template is held weakly, so once it is destroyed no clone is made or listed.
    if (!base) return nullptr;
    platform::GameObject& clone = platform::Instantiate(*base, PoolRoot());
    clone.SetActive(false);
    AddInactive(&clone);
    return &clone;
}

}  // namespace game::general
