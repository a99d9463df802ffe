#include "game/locations/scripts/LoadTerrain.h"

#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerSceneController.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/runtime/Log.h"

namespace game {

platform::GameObject* LoadTerrain::Placed() const { return placed_.Get(); }

void LoadTerrain::Awake() {
    if (Place()) return;
    // Where the bundle would have to be for the game manager to load it.
    const platform::AssetDatabase* database = platform::AssetDatabase::Current();
    const std::filesystem::path folder = database ? database->BundlesFolder() : std::filesystem::path();
    platform::Log::Info("#tempPath " + (folder / bundleName).string(), this);
}

bool LoadTerrain::Place() {
    GameManager* manager = GameManager::Instance();
    if (!manager) {
        platform::Log::Error("GameManager is null", this);
        return false;
    }
    GameManagerSceneController* scenes = manager->SceneControllerSection();
    platform::AssetBundle* bundle = scenes ? scenes->AssetBundleTerrain() : nullptr;
    if (!bundle) {
        platform::Log::Error("GameManager.AssetBundleTerrain is null", this);
        return false;
    }
    const platform::Prefab* terrain = bundle->LoadAsset<platform::Prefab>(assetName);
    if (!terrain) {
        platform::Log::Error("[LoadTerrain] " + GetGameObject().Name() + ": the bundle '" + bundle->Name() +
                                 "' has no terrain '" + assetName + "'",
                             this);
        return true;
    }
    // Placed under this object with the template's own local position,
    // rotation and scale (not kept in the world).
    platform::GameObject* made = platform::Instantiate(*terrain, &GetTransform(), false);
    placed_ = made;
    return true;
}

} // namespace game
