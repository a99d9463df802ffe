/*
 * Joins two signals that may come in either order: the marker service's Success and the end of the
 * cloud sync. Each handler checks the other's condition before calling the base class's Request,
 * which takes effect only once. The base's Update then waits for SceneChosen and asks for the
 * scene names, which come from the LevelLoader on this object if there is one and from the base
 * class otherwise.
 */
#include "screens/startup/CloudInitialSceneLoader.h"

#include "framework/controllers/ControllersManager.h"
#include "framework/events/EventManager.h"
#include "game/locations/loader/LevelLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/engine/ComponentRegistration.h"
#include "services/cloud/CloudController.h"

namespace ui {

void CloudInitialSceneLoader::Inject() {
    InitialSceneLoader::Inject();
    if (framework::ControllersManager* controllers = GetControllersManager())
        cloud_ = controllers->Get<services::CloudController>();
}

void CloudInitialSceneLoader::Subscribe() {
    InitialSceneLoader::Subscribe();
    if (framework::EventManager* bus = GetEventManager())
        bus->Subscribe<services::CloudSyncFinishedEvent>(this, &CloudInitialSceneLoader::SyncFinishedHandler);
}

void CloudInitialSceneLoader::Unsubscribe() {
    InitialSceneLoader::Unsubscribe();
    if (framework::EventManager* bus = GetEventManager())
        bus->Unsubscribe<services::CloudSyncFinishedEvent>(this, &CloudInitialSceneLoader::SyncFinishedHandler);
}

// False both without a cloud controller and with one whose service is unavailable; in either case
// Success alone is enough to request.
bool CloudInitialSceneLoader::CloudInUse() const { return cloud_ && cloud_->IsAvailable(); }

game::LevelLoader* CloudInitialSceneLoader::Chooser() const {
    return GetGameObject().GetComponent<game::LevelLoader>();
}

bool CloudInitialSceneLoader::SceneChosen() const {
    const game::LevelLoader* chooser = Chooser();
    // Without a chooser there is no choice to wait for, so the request is not held back.
    return !chooser || chooser->Chosen();
}

std::string CloudInitialSceneLoader::RequestedSceneName() const {
    const game::LevelLoader* chooser = Chooser();
    return chooser ? chooser->SceneName() : InitialSceneLoader::RequestedSceneName();
}

std::vector<std::string> CloudInitialSceneLoader::RequestedScenes() const {
    const game::LevelLoader* chooser = Chooser();
    if (!chooser) return InitialSceneLoader::RequestedScenes();
    std::vector<std::string> scenes = chooser->RequestedScenes();
    std::string names;
    // The separator goes before each name but the first, so scenes A and B are logged as "A, B".
    for (const std::string& scene : scenes) names += (names.empty() ? "" : ", ") + scene;
    platform::Log::Info("[StartScene] Requesting " + names, this);
    return scenes;
}

// Replaces the base handler, which would request on Success without regard to the cloud.
void CloudInitialSceneLoader::StateHandler(services::ServiceState state) {
    if (state != services::ServiceState::Success) return;
    // The sync may have ended before the marker succeeded, or before this
    // loader's scene loaded.
    if (!CloudInUse() || syncFinished_ || cloud_->FinishedCount() > 0) Request();
}

void CloudInitialSceneLoader::SyncFinishedHandler(const services::CloudSyncFinishedEvent&) {
    // The flag is kept even when the state is not yet Success, so that StateHandler can request as
    // soon as it is.
    syncFinished_ = true;
    if (State() == services::ServiceState::Success) Request();
}

void RegisterStartupComponents() {
    platform::ComponentRegistry::Register<InitialSceneLoader>();
    platform::ComponentRegistry::Register<CloudInitialSceneLoader>();
}

} // namespace ui
