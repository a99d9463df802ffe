#include "game/core/EnemyTemplateRegistry.h"

#include <stdexcept>

#include "platform/assets/Resources.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"

namespace game {
namespace {

platform::Object* LoadPackaged(std::string_view path) {
    if (path.empty()) return nullptr;
    return platform::Resources::Load<platform::Prefab>(path);
}

std::string WithoutEnemyFolder(std::string_view path) {
    std::string out(path);
    for (const std::string part : {"Enemy\\", "Enemy/"})
        for (auto at = out.find(part); at != std::string::npos; at = out.find(part)) out.erase(at, part.size());
    return out;
}

} // namespace

EnemyTemplateRegistry::~EnemyTemplateRegistry() {
    if (auto* engine = platform::Engine::CurrentOrNull())
        if (engine->Instance<EnemyTemplateRegistry>() == this) engine->SetInstance<EnemyTemplateRegistry>(nullptr);
}

EnemyTemplateRegistry* EnemyTemplateRegistry::Instance() {
    auto* engine = platform::Engine::CurrentOrNull();
    return engine ? engine->Instance<EnemyTemplateRegistry>() : nullptr;
}

void EnemyTemplateRegistry::OnCreated() {
    platform::Engine::Current().SetInstance<EnemyTemplateRegistry>(this);
    SceneAssetCollection::OnCreated();
}

platform::Object* EnemyTemplateRegistry::FindTemplate(std::string_view objectName) {
    const std::string name(objectName);
    if (auto cached = cache_.find(name); cached != cache_.end()) return cached->second.Get();
    platform::Object* found = nullptr;
    for (const auto& asset : assets)
        if (platform::GameObject* object = asset.Get(); object && object->Name() == name) {
            found = object;
            break;
        }
    if (!found)
        for (const auto& entry : paths)
            if (entry.name == name) {
                found = LoadPackaged(entry.path);
                break;
            }
    cache_[name] = found;
    platform::Log::Info("Loaded enemies " + std::to_string(cache_.size()));
    return found;
}

platform::Object* EnemyTemplateRegistry::Load(std::string_view path) {
    if (platform::Object* packaged = LoadPackaged(path)) return packaged;
    if (platform::Object* found = FindTemplate(WithoutEnemyFolder(path))) return found;
    platform::Log::Exception(platform::KeyNotFoundError(
        "[EnemyTemplateRegistry] No enemy template for \"" + std::string(path) +
        "\": add it to the resources scene (active scene: " + platform::SceneManager::GetActiveScene().name + ")"));
    return nullptr;
}

} // namespace game
