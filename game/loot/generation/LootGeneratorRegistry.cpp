/*
 * Resolves loot-object names to templates and remembers the answers. On creation the registry
 * publishes itself under its own type and under the template interface, so callers can reach it
 * through either. A lookup tries the cache, then the scene's assets, then the path list.
 */
#include "game/loot/generation/LootGeneratorRegistry.h"

#include <algorithm>
#include <stdexcept>

#include "game/loot/InventoryLootGenerator.h"
#include "platform/assets/Resources.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Prefab.h"
#include "platform/runtime/Log.h"

namespace game {

LootGeneratorRegistry::~LootGeneratorRegistry() {
    // The engine may already be gone. Both slots are cleared only while this registry is the
    // current one, so a successor's registration survives.
    if (auto* engine = platform::Engine::CurrentOrNull())
        if (engine->Instance<LootGeneratorRegistry>() == this) {
            engine->SetInstance<LootGeneratorRegistry>(nullptr);
            engine->SetInstance<ILootObjectTemplates>(nullptr);
        }
}

LootGeneratorRegistry* LootGeneratorRegistry::Instance() {
    auto* engine = platform::Engine::CurrentOrNull();
    return engine ? engine->Instance<LootGeneratorRegistry>() : nullptr;
}

void LootGeneratorRegistry::OnCreated() {
    platform::Engine::Current().SetInstance<LootGeneratorRegistry>(this);
    platform::Engine::Current().SetInstance<ILootObjectTemplates>(this);
    SceneAssetCollection::OnCreated();
}

platform::Object* LootGeneratorRegistry::FindTemplate(std::string_view objectName) {
    const std::string name(objectName);
    platform::Object* found = nullptr;
    if (auto cached = cache_.find(name); cached != cache_.end()) {
        // The cache holds weak references: a template destroyed since then reads as null and is
        // not searched for again.
        found = cached->second.Get();
    } else {
        // A matching name is not enough: an object without a loot generator in it is passed over,
        // and the search goes on.
        for (const auto& asset : assets)
            if (platform::GameObject* object = asset.Get();
                object && object->Name() == name && object->GetComponentInChildren<InventoryLootGenerator>(true)) {
                found = object;
                break;
            }
        if (!found) {
            const auto entry = std::find_if(paths.begin(), paths.end(), [&](const auto& p) { return p.name == name; });
            // A path of only spaces or tabs counts as none and is not loaded.
            if (entry != paths.end() && entry->path.find_first_not_of(" \t") != std::string::npos)
                found = platform::Resources::Load<platform::Prefab>(entry->path);
        }
        cache_[name] = found;
        platform::Log::Info("Loaded loots " + std::to_string(cache_.size()), this);
    }
    // Outside the cache branch, so a name cached as a miss is reported at each request.
    if (!found) platform::Log::Exception(std::runtime_error("Null prefab " + name), this);
    return found;
}

} // namespace game
