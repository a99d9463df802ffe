#pragma once
// Follows scene loads for the game manager and sends the player to the world
// map. Wired as a save section (on the game manager's object): Init starts
// following the platform's scene-loaded notification and announces the
// MainMenu_Loading start-up stage; Load does nothing.
//
// On a loaded scene: while the purchase statistics' marker lives, any scene
// but the system scenes and the world map asks the legacy offers for the
// companion pack. At home the first visit is noted (and logged), a counted
// death asks for the death pack, and while the player flag
// WereHomesEnemiesKilled is unset the home-enemies watch starts
// (HomeEnemiesWatch). "TipOffFromRaiders" notes "WasEnteredInRaidsLocation" = 1
// and an arrival location notes "ArrivaledToBunker" = 0, each only when the
// key is not in PrefsStore yet (later code reads only the key's presence).
#include <array>
#include <memory>
#include <string_view>

#include "game/core/manager/IHomeEnemiesWatch.h"
#include "game/core/manager/ISaveSection.h"
#include "game/core/prefs/PlayerFlags.h"
#include "platform/assets/AssetBundle.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class GameManagerSceneController : public platform::Behaviour, public ISaveSection {
    HF_TYPE_BODY(GameManagerSceneController)
public:
    static constexpr std::array<std::string_view, 4> kSystemScenes = {"Init", "IntermediateScene", "MainMenu",
                                                                     "Resources"};
    static constexpr std::array<std::string_view, 3> kBunkerOfferLocations = {"Large military bunker", "Suburbs",
                                                                             "Radar stations Center"};
    static constexpr std::array<std::string_view, 3> kArrivalLocations = {"Large military bunker", "Taun_City", "CKS"};
    // The tags of the objects a location saves, in the order they are saved.
    static constexpr std::array<std::string_view, 3> kSaveTags = {"Enemy", "Resource", "DoorOpen"};
    static constexpr const char* kRaidsKey = PlayerFlags::kRaidsKey;
    static constexpr const char* kArrivalKey = PlayerFlags::kArrivalKey;
    static constexpr const char* kFirstVisitLog = "[GameManagerSceneController] First visit to the home location";

    static bool IsSystemScene(std::string_view name);
    // Reacts to a loaded scene by name (the notification's handler).
    void OnSceneLoaded(std::string_view name);
    // The marker object named nameTag: the remembered one while it lives,
    // else the scene's object of that name, else a new empty object at the
    // origin; null for an empty tag. Remembered for the whole run.
    static platform::Transform* FindTaggedTransform(std::string_view nameTag);
    // Saves every inventory, sets the next scene to the world map, clears the
    // map location and asks for "Locations" in single-scene mode.
    void GoToMap();
    // The terrain bundle the game manager loaded when it started (see
    // TerrainBundle.h); none when none could be.
    platform::AssetBundle* AssetBundleTerrain() const { return assetBundleTerrain_.Get(); }
    void SetAssetBundleTerrain(platform::AssetBundle* bundle) { assetBundleTerrain_ = bundle; }

    GameManagerSceneController();
    ~GameManagerSceneController() override;

    void Init() override;
    void Load() override {}
    void OnDestroy() override;

private:
    void OnSceneLoadedEvent(platform::Scene scene, platform::LoadSceneMode mode);
    void WatchHomeEnemies();

    bool following_ = false;
    // Made by the composition root (the watch reads the location).
    std::unique_ptr<IHomeEnemiesWatch> homeEnemies_;
    platform::RoutineHandle homeEnemiesRoutine_;
    platform::WeakRef<platform::AssetBundle> assetBundleTerrain_;
};
HF_TYPE(GameManagerSceneController, "Survival.CoreLogic.GameManagerSceneController",
        HF_BASES(platform::Behaviour, ISaveSection), .module = "Game")

} // namespace game
