#include "ui/startup/CloudInitialSceneLoader.h"

#include <algorithm>

#include "framework/controllers/ControllersManager.h"
#include "framework/events/EventManager.h"
#include "game/core/events/GameEvents.h"
#include "game/map/scenes/SceneLoadingController.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/ObjectApi.h"
#include "platform/runtime/Log.h"
#include "services/cloud/CloudController.h"

namespace ui {

void CloudInitialSceneLoader::Inject() {
    SceneServiceController::Inject();
    if (framework::ControllersManager* controllers = GetControllersManager())
        cloud_ = controllers->Get<services::CloudController>();
}

void CloudInitialSceneLoader::InjectHandler() {
    stateConnection_ = OnChangeState().Connect([this](services::ServiceState state) { StateHandler(state); });
    StateHandler(State());
}

void CloudInitialSceneLoader::Subscribe() {
    if (framework::EventManager* bus = GetEventManager())
        bus->Subscribe<services::CloudSyncFinishedEvent>(this, &CloudInitialSceneLoader::SyncFinishedHandler);
}

void CloudInitialSceneLoader::Unsubscribe() {
    stateConnection_.Disconnect();
    if (framework::EventManager* bus = GetEventManager())
        bus->Unsubscribe<services::CloudSyncFinishedEvent>(this, &CloudInitialSceneLoader::SyncFinishedHandler);
}

bool CloudInitialSceneLoader::CloudInUse() const { return cloud_ && cloud_->IsAvailable(); }

void CloudInitialSceneLoader::StateHandler(services::ServiceState state) {
    if (state != services::ServiceState::Success) return;
    // The sync may have ended before the marker succeeded, or before this
    // loader's scene loaded.
    if (!waitForCloudSync || !CloudInUse() || syncFinished_ || cloud_->FinishedCount() > 0) Request();
}

void CloudInitialSceneLoader::SyncFinishedHandler(const services::CloudSyncFinishedEvent&) {
    syncFinished_ = true;
    if (State() == services::ServiceState::Success) Request();
}

namespace {
bool firstSceneChosenByCaller = false;
}

void CloudInitialSceneLoader::SetFirstSceneChosenByCaller(bool chosen) { firstSceneChosenByCaller = chosen; }

void CloudInitialSceneLoader::Request() {
    if (requested_ || firstSceneChosenByCaller) return;
    requested_ = true;
    pending_ = true;
}

void CloudInitialSceneLoader::Update() {
    // Published from the frame loop: the start may end while the start scene is
    // still waking, before the scene loader listens.
    if (!pending_) return;
    pending_ = false;
    if (AnotherSceneRequested()) {
        platform::Log::Info("[StartScene] The game has asked for another scene; " + sceneName + " is not requested");
        return;
    }
    if (framework::EventManager* bus = GetEventManager())
        bus->Publish(game::SceneLoadRequest(sceneName, game::SceneLoadRequest::Mode::Single));
}

bool CloudInitialSceneLoader::AnotherSceneRequested() const {
    // The loading controller queues every requested scene, the loading one
    // included (this loader's own scene, while its loading sequence ends).
    const auto* loader = platform::FindObjectOfType<game::SceneLoadingController>();
    const std::string own = GetGameObject().GetScene().name;
    return loader && std::any_of(loader->Queue().begin(), loader->Queue().end(), [&](const std::string& queued) {
               return queued != sceneName && queued != own;
           });
}

void RegisterStartupComponents() { platform::ComponentRegistry::Register<CloudInitialSceneLoader>(); }

} // namespace ui
