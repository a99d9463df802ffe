#include "framework/resources/TemplateCollection.h"

namespace framework {

platform::GameObject* TemplateCollection::FindOrNone(std::string_view prefabName) {
    return SceneAssetList<platform::GameObject>::Find(prefabName);
}

platform::GameObject* TemplateCollection::Find(std::string_view prefabName) {
    if (platform::GameObject* found = FindOrNone(prefabName)) return found;
    return &platform::GameObject::Create("~" + std::string(prefabName));
}

} // namespace framework
