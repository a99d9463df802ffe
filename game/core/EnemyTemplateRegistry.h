#pragma once
// The enemy templates of a scene, by name: the scene's own template objects
// first, then (name, resource path) entries loaded from the packaged
// resources. Every answer is cached under its name, a miss too, so a template
// added later under a missed name is not picked up.
//
// Load(path) is for code that names a template by its resource path: the
// packaged resource first, then Find with the "Enemy/" and "Enemy\" folder
// parts removed; a template found neither way is logged as an exception
// naming the path and the active scene.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/resources/SceneAssetCollection.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct EnemyTemplatePath {
    std::string name;
    std::string path;
};

class EnemyTemplateRegistry : public framework::SceneAssetCollection<platform::GameObject> {
    HF_TYPE_BODY(EnemyTemplateRegistry)
public:
    ~EnemyTemplateRegistry() override;
    static EnemyTemplateRegistry* Instance();

    // A scene template object or a packaged template asset; null when there is none.
    platform::Object* FindTemplate(std::string_view objectName);
    platform::Object* Load(std::string_view path);
    std::size_t CacheSize() const { return cache_.size(); }

    std::vector<EnemyTemplatePath> paths;

protected:
    void OnCreated() override;

private:
    std::unordered_map<std::string, platform::WeakRef<platform::Object>> cache_;
};
HF_TYPE(EnemyTemplateRegistry, "Survival.CoreLogic.EnemyTemplateRegistry", HF_BASES(platform::Behaviour),
        .module = "Game")

} // namespace game
