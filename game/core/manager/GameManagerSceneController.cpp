/*
 * Reacts to scene loads by name and starts the trip to the world map. Init subscribes to the
 * platform's notification, which reaches OnSceneLoaded through a thin adapter; OnDestroy
 * unsubscribes. Home visits set player flags and may start a routine that watches the enemies
 * there, while a few other scenes leave a marker in PrefsStore. GoToMap works the other way round:
 * it saves, records the destination in the map controller and publishes a load request.
 * FindTaggedTransform stands apart, with a cache shared by all instances.
 */
#include "game/core/manager/GameManagerSceneController.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "framework/events/EventManager.h"
#include "game/core/events/GameEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerFeatures.h"
#include "game/core/manager/GameManagerInventoryController.h"
#include "game/core/manager/GameManagerMapController.h"
#include "game/core/manager/ILegacyOfferQuestions.h"
#include "game/core/manager/TerrainBundle.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/SceneNames.h"
#include "game/core/prefs/PlayerFlags.h"
#include "game/core/events/LoadingStageStartedEvent.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/WeakRef.h"

namespace game {

// WatchHomeEnemies uses this watch without a null check, so the factory has to return one.
GameManagerSceneController::GameManagerSceneController() : homeEnemies_(features::MakeHomeEnemiesWatch()) {}

GameManagerSceneController::~GameManagerSceneController() = default;

bool GameManagerSceneController::IsSystemScene(std::string_view name) {
    return std::find(kSystemScenes.begin(), kSystemScenes.end(), name) != kSystemScenes.end();
}

void GameManagerSceneController::Init() {
    // Guards against a second Init adding the handler twice, which would run every reaction twice
    // per load.
    if (!following_) {
        platform::SceneManager::sceneLoaded().Add({this, &GameManagerSceneController::OnSceneLoadedEvent});
        following_ = true;
    }
    // Loads only when no live bundle is held, so one given earlier through SetAssetBundleTerrain
    // is kept.
    if (!assetBundleTerrain_.Get()) assetBundleTerrain_ = LoadTerrainBundle();
    if (auto* manager = GameManager::Instance())
        if (auto* bus = manager->Bus()) bus->Publish(LoadingStageStartedEvent(LoadingStage::MainMenu_Loading));
}

void GameManagerSceneController::OnDestroy() {
    // The object and method must be the same pair that was added, or the notification would keep
    // pointing at a destroyed object.
    if (following_) platform::SceneManager::sceneLoaded().Remove({this, &GameManagerSceneController::OnSceneLoadedEvent});
}

void GameManagerSceneController::OnSceneLoadedEvent(platform::Scene scene, platform::LoadSceneMode) {
    OnSceneLoaded(scene.name);
}

void GameManagerSceneController::OnSceneLoaded(std::string_view name) {
    // The answers are not used: the questions keep the offers' group levels
    // and the flags they consume up to date.
    if (features::SingleInstanceMarkerExists() && !IsSystemScene(name) && !SceneNames::IsLocations(name))
        if (ILegacyOfferQuestions* offers = features::LegacyOfferQuestions()) offers->HasFrankieOffer();
    // Home is finished here and never reaches the marker keys below.
    if (SceneNames::IsHomeLocation(name)) {
        features::CreateCraftingEffects();
        if (!PlayerFlags::WasInHomeLocation()) {
            PlayerFlags::SetIsFirstTimeInHomeLocation(true);
            platform::Log::Info(kFirstVisitLog, this);
        }
        if (PlayerFlags::ChargeUnshackled() != 0)
            if (ILegacyOfferQuestions* offers = features::LegacyOfferQuestions()) offers->HasUnshackledOffer();
        if (!PlayerFlags::WereHomesEnemiesKilled()) WatchHomeEnemies();
        return;
    }
    // A scene outside both cases returns before the store is touched, so key is never null at the
    // check at the end.
    const char* key = nullptr;
    std::int32_t value = 0;
    if (name == "TipOffFromRaiders") {
        key = kRaidsKey;
        value = 1;
    } else if (std::find(kArrivalLocations.begin(), kArrivalLocations.end(), name) != kArrivalLocations.end()) {
        key = kArrivalKey;
    } else {
        return;
    }
    if (!PrefsStore::HasKey(key)) PrefsStore::SetInt(key, value);
}

void GameManagerSceneController::WatchHomeEnemies() {
    // A new home visit replaces the watch of an earlier one.
    StopRoutine(homeEnemiesRoutine_);
    // The same watch object is reused, so both the old routine and the watch's own state are
    // stopped before Run starts again.
    homeEnemies_->Stop();
    homeEnemiesRoutine_ = StartRoutine(homeEnemies_->Run());
}

platform::Transform* GameManagerSceneController::FindTaggedTransform(std::string_view nameTag) {
    // Shared by every scene controller of the run; dead entries are replaced.
    static std::unordered_map<std::string, platform::WeakRef<platform::GameObject>> markers;
    if (nameTag.empty()) return nullptr;
    const std::string tag(nameTag);
    // For a tag not seen before, the lookup inserts an empty reference, which yields null and
    // falls through to the search.
    if (platform::GameObject* known = markers[tag].Get()) return &known->GetTransform();
    platform::GameObject* found = platform::GameObject::Find(tag);
    if (!found) found = &platform::GameObject::Create(tag);
    // The reference is weak, so the cache does not keep the object alive; once it is gone, the
    // next call searches or creates again.
    markers[tag] = found;
    return &found->GetTransform();
}

// The order matters: inventories are saved and the map fields set before the load request, so its
// handlers see the new destination. Without a manager nothing happens; without a bus the fields
// change but no load is requested.
void GameManagerSceneController::GoToMap() {
    GameManager* manager = GameManager::Instance();
    if (manager && manager->InventoryController()) manager->InventoryController()->SaveAll();
    if (manager) {
        manager->Map().SetNameNextScene("Locations");
        manager->Map().SetMapLocationName("");
        if (auto* bus = manager->Bus()) bus->Publish(SceneLoadRequest("Locations", SceneLoadRequest::Mode::Single));
    }
}

} // namespace game
