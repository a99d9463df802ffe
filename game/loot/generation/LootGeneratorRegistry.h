#pragma once
// The scene's loot-object templates (objects that carry a loot generator) by
// name: the scene's own templates first, then (name, resource path) entries
// loaded from the packaged resources. Every answer is cached under its name, a
// miss too, so each name is searched and loaded at most once. One per engine.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/resources/SceneAssetCollection.h"
#include "game/actors/spawning/ILootObjectTemplates.h"
#include "platform/codec/Record.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

struct NamedResourcePath {
    std::string name;
    std::string path;
};
HF_RECORD(NamedResourcePath, name, path)

class LootGeneratorRegistry : public framework::SceneAssetCollection<platform::GameObject>,
                              public ILootObjectTemplates {
    HF_TYPE_BODY(LootGeneratorRegistry)
public:
    ~LootGeneratorRegistry() override;
    static LootGeneratorRegistry* Instance();

    std::vector<NamedResourcePath> paths;

    // A scene template object or a packaged template (a prefab); null when none.
    platform::Object* FindTemplate(std::string_view name) override;
    std::size_t CacheSize() const { return cache_.size(); }

protected:
    void OnCreated() override;

private:
    std::unordered_map<std::string, platform::WeakRef<platform::Object>> cache_;
};
HF_TYPE(LootGeneratorRegistry, "Survival.Loot.LootGeneratorRegistry", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(LootGeneratorRegistry, assets, paths)

} // namespace game
