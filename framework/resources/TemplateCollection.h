#pragma once
// Scene object templates by name. A missing name never yields nothing: Find
// makes a placeholder object named "~" + name in the current scene, so a
// missing template shows up in the world. While that placeholder lives, later
// look-ups of the name return it rather than making more.

#include <string>
#include <string_view>
#include <unordered_map>

#include "framework/resources/SceneAssetCollection.h"
#include "platform/engine/GameObject.h"
#include "platform/assets/Sprite.h"
#include "platform/runtime/WeakRef.h"

namespace framework {

class TemplateCollection : public SceneAssetList<platform::GameObject> {
    HF_TYPE_BODY(TemplateCollection)
public:
    platform::GameObject* Find(std::string_view prefabName) override;
    // The base look-up, without a placeholder.
    platform::GameObject* FindOrNone(std::string_view prefabName);

    // The component of that type on the template Find gives (a placeholder
    // included), added when missing.
    template <class TComponent>
    TComponent& GetTemplateComponent(std::string_view prefabName) {
        platform::GameObject* found = Find(prefabName);
        if (auto* component = found->GetComponent<TComponent>()) return *component;
        return found->AddComponent<TComponent>();
    }

private:
    // The placeholder made for each missing name, while it lives.
    std::unordered_map<std::string, platform::WeakRef<platform::GameObject>> placeholders_;
};

HF_TYPE(TemplateCollection, "Architecture.Core.Resources.TemplateCollection",
        HF_BASES(platform::Behaviour, IAssetCollection), .module = "Framework")

class SpriteCollection : public SceneAssetList<platform::Sprite> {
    HF_TYPE_BODY(SpriteCollection)
public:
    platform::Sprite* GetSprite(std::string_view name) { return GetObject(name); }
};

HF_TYPE(SpriteCollection, "Architecture.Core.Resources.SpriteCollection",
        HF_BASES(platform::Behaviour, IAssetCollection), .module = "Framework")

} // namespace framework
