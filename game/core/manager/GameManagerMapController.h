#pragma once
// Where the player is. Stored in PrefsStore: the next scene, the location
// name, the time the player first entered home and the random time lock. In
// memory for this run: the current and previous location (following every
// SceneLoadStartedEvent once Init has run), the map location name and the
// location's difficulty.
//
// A change of the current location publishes LocationExitCondition with the
// previous location and then LocationCondition with the new one; setting the
// same location again publishes nothing.
#include <cstdint>
#include <optional>
#include <string>

#include "game/core/manager/ISaveSection.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct SceneLoadStartedEvent;

enum class Difficulty : std::int32_t { Easy = 0, Medium = 1, Hard = 2, None = 3 };

class GameManagerMapController final : public platform::Object, public SaveSection {
    HF_TYPE_BODY(GameManagerMapController)
public:
    static constexpr const char* kNameNextSceneKey = "NameNextScene";
    static constexpr const char* kLocationNameKey = "LocName";
    static constexpr const char* kTimeAtHomeKey = "TimeAtHome";
    static constexpr const char* kRandomTimeLockKey = "RandomeTimeLock";
    static constexpr const char* kHomeScene = "HomeLocation";
    static constexpr const char* kEnterHomeLog = "ENTER HOME LOCK";

    GameManagerMapController(GameManager* manager, framework::EventManager* bus);
    ~GameManagerMapController() override;

    std::string NameNextScene() const;
    void SetNameNextScene(const std::string& name);
    std::string LocationName() const;
    void SetLocationName(const std::string& name);
    // The first home entry in the date's 64-bit binary form as decimal text; "0" until then.
    std::string TimeAtHome() const;
    void SetTimeAtHome(const std::string& value);
    std::int32_t RandomTimeLock() const;
    void SetRandomTimeLock(std::int32_t value);

    const std::string& CurrentLocation() const { return currentLocation_; }
    const std::optional<std::string>& PreviousLocation() const { return previousLocation_; }
    bool IsNewSave() const { return isNewSave_; }
    void SetIsNewSave(bool value) {
        isNewSave_ = value;
        isNewSaveSet_ = true;
    }
    // False until the world map has said whether this visit is a new one.
    bool IsNewSaveSet() const { return isNewSaveSet_; }
    const std::string& MapLocationName() const { return mapLocationName_; }
    void SetMapLocationName(std::string name) { mapLocationName_ = std::move(name); }
    Difficulty LocationDifficulty() const { return difficulty_; }
    void SetLocationDifficulty(Difficulty difficulty) { difficulty_ = difficulty; }
    // The generated name of the neighbour whose base was entered last; empty elsewhere.
    const std::string& NeighbourName() const { return neighbourName_; }
    void SetNeighbourName(std::string name) { neighbourName_ = std::move(name); }

    // Notes the first home entry (only with a trusted clock, so no zero date is
    // ever kept), then makes home the current location with no difficulty.
    void EnterHomeLocation();

    void Init() override;

private:
    void SetCurrentLocation(const std::string& value);
    void OnSceneLoadStarted(const SceneLoadStartedEvent& event);

    std::string currentLocation_;
    std::optional<std::string> previousLocation_;
    bool isNewSave_ = true;
    bool isNewSaveSet_ = false;
    std::string mapLocationName_;
    Difficulty difficulty_ = Difficulty::None;
    std::string neighbourName_;
    bool subscribed_ = false;
};
HF_TYPE(GameManagerMapController, "Survival.CoreLogic.GameManagerMapController", HF_BASES(platform::Object),
        .module = "Game", .creatable = false)

} // namespace game
