/*
 * Publishes a single scene load request after the service reaches Success. The state handler calls
 * Request, which only marks the request as pending; Update publishes it on a frame when
 * SceneChosen agrees, unless the game has queued some other scene by then. A flag shared by all
 * loaders lets a caller that picks the first scene itself use up one such request.
 */
#include "screens/startup/InitialSceneLoader.h"

#include <algorithm>

#include "framework/events/EventManager.h"
#include "game/core/events/GameEvents.h"
#include "game/map/scenes/SceneLoadingController.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Log.h"

namespace ui {

namespace {
// File-wide rather than a member, so it outlives any one loader and its scene.
bool firstSceneChosenByCaller = false;
}

void InitialSceneLoader::SetFirstSceneChosenByCaller(bool chosen) { firstSceneChosenByCaller = chosen; }

std::string InitialSceneLoader::RequestedSceneName() const {
    // Build indices start at 0, so 1 is the second scene in the build list.
    return sceneName.empty() ? platform::SceneManager::GetSceneNameByBuildIndex(1) : sceneName;
}

void InitialSceneLoader::InjectHandler() {
    stateConnection_ = OnChangeState().Connect([this](services::ServiceState state) { StateHandler(state); });
    // The service may already have succeeded before the connection was made, and no change would
    // then be reported.
    StateHandler(State());
}

void InitialSceneLoader::Unsubscribe() { stateConnection_.Disconnect(); }

void InitialSceneLoader::StateHandler(services::ServiceState state) {
    if (state == services::ServiceState::Success) Request();
}

void InitialSceneLoader::Request() {
    if (requested_) return;
    // Set before the caller's flag is looked at, so a request given up to the caller is not made
    // later by this loader.
    requested_ = true;
    // The caller's scene stands in for this first request only: a later pass
    // through a start scene (after a cloud restore) asks as usual.
    if (firstSceneChosenByCaller) {
        firstSceneChosenByCaller = false;
        return;
    }
    pending_ = true;
}

void InitialSceneLoader::Update() {
    if (!pending_ || !SceneChosen()) return;
    // Cleared before the checks below, which makes each outcome final: a dropped request is not
    // tried again on the next frame.
    pending_ = false;
    const std::string name = RequestedSceneName();
    if (AnotherSceneRequested()) {
        platform::Log::Info("[StartScene] The game has asked for another scene; " + name + " is not requested");
        return;
    }
    if (name.empty()) {
        platform::Log::Error("[StartScene] No scene to request: the build list has no scene after the start-up scene",
                             this);
        return;
    }
    if (framework::EventManager* bus = GetEventManager())
        bus->Publish(game::SceneLoadRequest(RequestedScenes()));
}

bool InitialSceneLoader::AnotherSceneRequested() const {
    // The loading controller queues every requested scene, the loading one
    // included (this loader's own scene, while its loading sequence ends).
    const auto* loader = platform::FindObjectOfType<game::SceneLoadingController>();
    const std::string own = GetGameObject().GetScene().name;
    const std::string name = RequestedSceneName();
    // With own scene "Start" and wanted scene "Map", a queue of both gives false, and adding
    // "Shop" gives true. Without a loading controller the answer is false.
    return loader && std::any_of(loader->Queue().begin(), loader->Queue().end(), [&](const std::string& queued) {
               return queued != name && queued != own;
           });
}

} // namespace ui
