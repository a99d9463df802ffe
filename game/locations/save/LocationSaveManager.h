#pragma once
// The location's save manager, one per location scene. It writes the objects
// that carry the game manager's save tags as one record at every save point
// and before the player leaves, and on the scene's first frame restores them
// when the location is revisited (IsLocationSavable); otherwise the spawners
// fill the location fresh. It also hands out the running numbers that name
// containers and interaction objects ("Box_" + n, "BoxDyn" + n, ...).
//
// Fresh or restored: a location entered as a new visit is fresh; one entered
// as a revisit is restored; until the world map has said which, a stored
// record means a revisit. Home is restored while quest 1 is open.
//
// A stored record that does not read is logged and kept aside under its key +
// "_Unreadable" (the next save replaces the key, never the copy), and the
// scene stays as it was built.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/locations/save/LocationObjectAccess.h"
#include "game/locations/save/SaveObject.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector2.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class GameObject;
}

namespace game {

class BeforeSaveHandler;
class InteractableObject;
class ISavedStateFlags;

class LocationSaveManager : public platform::Behaviour {
    HF_TYPE_BODY(LocationSaveManager)
public:
    static constexpr const char* kSaveKeyPrefix = "LocationSave";
    static constexpr const char* kDynLocationNameKey = "nameDynLocation";
    static constexpr const char* kDynLocationDataKey = "LocationDynDataSave";
    static constexpr const char* kHomeLocation = "HomeLocation";
    static constexpr const char* kNotLoadedError =
        "[LocationSaveManager] The location is not loaded yet: the save was refused, the stored record stays";
    // Saved cells beyond this index are taken for damage, not for a container.
    static constexpr std::int32_t kMaxCells = 1024;
    static constexpr int kSettleSteps = 134;
    static constexpr float kSettleStep = 0.03f;
    static constexpr std::int64_t kMillisecondsPerMinute = 60'000;
    static constexpr int kExecutionOrder = -100;

    // Scene settings.
    bool SaveEnabled = true;
    // Half-sizes along x and z; zero: no zone.
    platform::Vector2 ZoneSize;
    LocationResetMode ResetMode = LocationResetMode::AfterMoving;
    bool RecreateChests = false;
    std::int32_t CorpseLifetimeMinutes = 30;

    LocationSaveManager();
    ~LocationSaveManager() override;

    static LocationSaveManager* Instance();
    static std::string SaveKey(const std::string& name) { return kSaveKeyPrefix + name; }
    static void ClearDynamicLocation();
    // Deletes the stored texts of the player's bag, equipment and skill bar
    // (each collection's own key and its container storage's key), when the
    // player's inventory ("InventoryMain") is up. The respawn that loses the
    // inventory calls it.
    static void ClearPlayerInventorySaves();
    static constexpr const char* kInventoryObjectName = "InventoryMain";

    // Writes the record; then, for a scene name, asks for that scene.
    void SaveLocation(const std::string& sceneNameTo = "");
    bool IsLocationSavable();
    // Whether a record of this location is stored (it has been saved before).
    bool HasStoredRecord() const;
    bool IsLoaded() const { return isLoaded_; }
    std::int32_t NextBoxNumber() { return ++boxNumber_; }

    // The record as it would be saved now (the records in their order).
    std::vector<SaveObject> BuildRecords();
    void RestoreLocation();
    void RestoreCorpses();
    bool NeedsCorpseRestore();

    // Where the parts of saved objects are found; replaceable (tools, tests).
    LocationObjectAccess& Access() { return *access_; }
    void SetAccess(std::unique_ptr<LocationObjectAccess> access) { access_ = std::move(access); }
    // Set by tests that need a fresh or restored location without a stored
    // record; when set it is IsLocationSavable's answer.
    std::optional<bool> ForcedSavable;
    // Whether quest 1 is done; by default the quest manager's answer.
    std::function<bool()> FirstQuestCompleted;
    // Runs each step of the settling; by default a physics step. Replaceable
    // so that a failing step can be shown to leave time running again.
    std::function<void(float)> SettleStep;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    struct SceneContainer {
        platform::WeakRef<platform::GameObject> object;
        std::shared_ptr<ISavedContainer> container;
    };
    struct Settling {
        platform::WeakRef<platform::GameObject> object;
        std::shared_ptr<ISavedCharacter> character;
    };

    std::string LocationName() const;
    std::string RecordKey() const;
    std::string DifficultyName() const;
    // Reads the stored record: none for an empty or absent one, nullopt (after
    // keeping the text aside) for one that does not read.
    std::optional<std::vector<SaveObject>> ReadStoredRecord();
    std::optional<SaveObject> BuildRecord(platform::GameObject& object, const std::string& tag);
    void CollectSceneObjects();
    void RestoreObject(const SaveObject& record);
    platform::GameObject* MatchSceneObject(const SaveObject& record);
    platform::GameObject* CreateFromTemplate(const SaveObject& record);
    void ReadContainer(const SaveObject& record, ISavedContainer& container);
    void SettleRagdolls();

    std::unique_ptr<LocationObjectAccess> access_;
    std::unique_ptr<BeforeSaveHandler> onBeforeSave_;
    std::int32_t boxNumber_ = 0;
    bool isLoaded_ = false;
    std::vector<SceneContainer> sceneContainers_;
    std::vector<platform::WeakRef<InteractableObject>> sceneInteractables_;
    std::vector<Settling> settling_;
};
// Wakes before the scene's containers (they take their numbers from it) and
// restores before their first frames (they read what it restored).
HF_TYPE(LocationSaveManager, "Survival.Locations.LocationSaveManager", HF_BASES(platform::Behaviour),
        .module = "Game", .executionOrder = LocationSaveManager::kExecutionOrder)
HF_RECORD(LocationSaveManager, SaveEnabled, ZoneSize, ResetMode, RecreateChests, CorpseLifetimeMinutes)

} // namespace game
