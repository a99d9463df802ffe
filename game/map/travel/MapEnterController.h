#pragma once
// Takes the player into a location's scene: names the neighbour who lives
// there (before the load: the house is built as the scene starts), asks the
// loader for the scene and, when the loader reports that scene loaded,
// completes the entry (the location's lifetime and visit, the entry events). One
// entry at a time. When the loader had to fall back to another scene the
// player is not in the location: the entry is dropped, with a log, and
// nothing of it is completed.
//
// The map's scene is unloaded while the location's loads, so from the request
// until the arrival the map's own objects (this controller's and its models')
// are kept across the load; they go once the entry is completed or dropped.

#include <optional>
#include <string>
#include <vector>

#include "framework/controllers/ModellessController.h"
#include "game/core/manager/GameManagerMapController.h"
#include "game/map/locations/LocationEntity.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class LocationsController;
struct SceneLoaded;

class MapEnterController : public framework::ModellessSceneController {
    HF_TYPE_BODY(MapEnterController)
public:
    static constexpr const char* kNeighbourName1 = "NairborName1";
    static constexpr const char* kNeighbourName2 = "NairborName2";
    static constexpr const char* kNeighbourLast = "NairborLast";

    // 1 easy, 2 medium, any other value hard.
    static Difficulty DifficultyOf(const LocationEntity& location);

    void Inject() override;
    void Subscribe() override;
    void Unsubscribe() override;

    void EnterLocation(LocationEntity& location);
    void EnterLocationById(const LocationsId& id);
    // The location whose scene is being loaded, if any.
    const std::optional<LocationsId>& Pending() const { return pending_; }

    platform::Event<const LocationsId&> LocationEntered;

private:
    void OnSceneLoaded(const SceneLoaded& event);
    void NameTheNeighbour(const LocationsId& id);
    void Complete(LocationEntity& location, const SceneLoaded& event);
    void KeepMapObjects();
    void ReleaseMapObjects();

    platform::WeakRef<LocationsController> locations_;
    // By id: the entity of an entry may not survive to the scene's arrival.
    std::optional<LocationsId> pending_;
    std::string pendingScene_;
    bool subscribed_ = false;
    std::vector<platform::WeakRef<platform::GameObject>> kept_;
};
HF_TYPE(MapEnterController, "Scripts.Map.MVC.Controller.MapEnterController",
        HF_BASES(framework::ModellessSceneController), .module = "Game")

} // namespace game
