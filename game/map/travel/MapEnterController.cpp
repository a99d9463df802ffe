#include "game/map/travel/MapEnterController.h"

#include "framework/controllers/ControllersManager.h"
#include "framework/events/EventManager.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerRaiderController.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/map/locations/LocationEvents.h"
#include "game/map/locations/LocationsController.h"
#include "game/map/scenes/SceneEvents.h"
#include "game/map/travel/TravelEvents.h"
#include "platform/engine/ObjectApi.h"
#include "platform/runtime/Log.h"

#include <algorithm>

namespace game {
namespace {

constexpr std::int32_t kRaidersEventStatus = 25;
constexpr std::int32_t kRaidersEventEntered = 30;

} // namespace

Difficulty MapEnterController::DifficultyOf(const LocationEntity& location) {
    switch (location.ViewParameters().Complexity) {
    case 1: return Difficulty::Easy;
    case 2: return Difficulty::Medium;
    default: return Difficulty::Hard;
    }
}

void MapEnterController::Inject() {
    if (framework::ControllersManager* controllers = GetControllersManager())
        locations_ = controllers->Get<LocationsController>();
}

void MapEnterController::Subscribe() {
    if (subscribed_ || !GetEventManager()) return;
    GetEventManager()->Subscribe<SceneLoaded>(this, &MapEnterController::OnSceneLoaded);
    subscribed_ = true;
}

void MapEnterController::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    if (GetEventManager()) GetEventManager()->Unsubscribe<SceneLoaded>(this, &MapEnterController::OnSceneLoaded);
}

void MapEnterController::EnterLocationById(const LocationsId& id) {
    LocationsController* locations = locations_.Get();
    if (LocationEntity* location = locations ? locations->GetLocationEntity(id) : nullptr) EnterLocation(*location);
}

void MapEnterController::EnterLocation(LocationEntity& location) {
    if (pending_) {
        platform::Log::Info("[MapEnterController] cannot enter " + location.LocationId() + ": " + pending_->Id +
                            " is still loading");
        return;
    }
    pending_ = LocationsId(location.LocationId());
    NameTheNeighbour(*pending_);
    KeepMapObjects();
    pendingScene_ = location.Config().LocationScene;
    if (GetEventManager())
        GetEventManager()->Publish(
            LocationLoadRequestEvent(pendingScene_, DifficultyOf(location), location.IsNewSave()));
}

void MapEnterController::NameTheNeighbour(const LocationsId& id) {
    // Before the load: the neighbour's house is built and restored as the
    // scene starts, under the name of the neighbour who lives there.
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    GameManagerMapController& section = manager->Map();
    section.SetNeighbourName("");
    if (id.Id != LocationsId::LuckyJoe && id.Id != LocationsId::GrumpyEd) return;
    const std::string name = PrefsStore::GetString(id.Id == LocationsId::LuckyJoe ? kNeighbourName1 : kNeighbourName2, "");
    section.SetNeighbourName(name);
    PrefsStore::SetString(kNeighbourLast, name);
}

void MapEnterController::OnSceneLoaded(const SceneLoaded& event) {
    if (!pending_ || event.Key != pendingScene_) return;
    if (event.IsFallback()) {
        platform::Log::Error("[MapEnterController] " + pendingScene_ + " did not load (" + event.Scene +
                             " instead); the entry of " + pending_->Id + " is dropped");
        pending_.reset();
        pendingScene_.clear();
        ReleaseMapObjects();
        return;
    }
    LocationsController* locations = locations_.Get();
    LocationEntity* location = locations ? locations->GetLocationEntity(*pending_) : nullptr;
    if (location) Complete(*location, event);
    pending_.reset();
    pendingScene_.clear();
    ReleaseMapObjects();
}

void MapEnterController::KeepMapObjects() {
    // Only objects of a loaded scene are kept; already kept ones stay as they are.
    if (!kept_.empty()) return;
    std::vector<platform::GameObject*> roots{&GetGameObject().GetTransform().Root().GetGameObject()};
    if (LocationsController* locations = locations_.Get(); locations && locations->GetModel())
        roots.push_back(&locations->GetModel()->GetGameObject().GetTransform().Root().GetGameObject());
    for (platform::GameObject* root : roots) {
        if (root->GetScene().name.empty() || root->GetScene().name == "DontDestroyOnLoad") continue;
        if (std::any_of(kept_.begin(), kept_.end(), [&](const auto& kept) { return kept.Get() == root; })) continue;
        platform::DontDestroyOnLoad(*root);
        kept_.emplace_back(root);
    }
}

void MapEnterController::ReleaseMapObjects() {
    auto kept = std::move(kept_);
    kept_.clear();
    for (const auto& object : kept)
        if (platform::GameObject* root = object.Get()) platform::Destroy(*root);
}

void MapEnterController::Complete(LocationEntity& location, const SceneLoaded& event) {
    const LocationsId id = location.LocationId();
    framework::EventManager* bus = GetEventManager();
    if (bus) bus->Publish(PlayerEnterLocationEvent(DifficultyOf(location), id));
    if (LocationsController* locations = locations_.Get()) locations->OnLocationEntered(location);
    if (GameManager* manager = GameManager::Instance()) {
        if (id.Id == LocationsId::RaidersEvent && manager->Raiders().RaiderStatus() == kRaidersEventStatus)
            manager->Raiders().SetRaiderStatus(kRaidersEventEntered);
    }
    if (bus) bus->Publish(OpenSceneLocationEvent(id.Id, true));
    LocationEntered.Invoke(id);
    platform::Log::Info("[MapEnterController] entering the location has finished: " + event.Key + " / " +
                        location.Config().LocationScene);
}

} // namespace game
