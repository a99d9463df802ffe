#include "game/map/scenes/SceneLoadingController.h"

#include <algorithm>
#include <cmath>

#include "framework/events/EventManager.h"
#include "game/map/scenes/SceneEvents.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"

namespace game {

void SceneLoadingController::Subscribe() {
    if (subscribed_ || !GetEventManager()) return;
    GetEventManager()->Subscribe<SceneLoadRequest>(this, &SceneLoadingController::LoadHandler);
    subscribed_ = true;
}

void SceneLoadingController::Unsubscribe() {
    if (!subscribed_ || !GetEventManager()) return;
    GetEventManager()->Unsubscribe<SceneLoadRequest>(this, &SceneLoadingController::LoadHandler);
    subscribed_ = false;
}

void SceneLoadingController::Publish(const framework::IEvent& event) const {
    if (auto* bus = GetEventManager()) bus->Publish(event);
}

void SceneLoadingController::LoadHandler(const SceneLoadRequest& request) {
    for (const std::string& name : request.Scenes) AddOperation(name);
}

void SceneLoadingController::AddOperation(const std::string& sceneName) {
    if (std::find(queue_.begin(), queue_.end(), sceneName) != queue_.end()) return;
    queue_.push_back(sceneName);
    // Nothing was loading: this name opens a sequence; otherwise the running one takes it.
    if (queue_.size() == 1) StartRoutine(RunSequence());
}

platform::Routine SceneLoadingController::Pause(float seconds) {
    // Whole milliseconds of real time; none at all does not wait a frame.
    const auto milliseconds = static_cast<std::int64_t>(std::floor(seconds * 1000.0f));
    if (milliseconds > 0) co_await platform::WaitRealtime(static_cast<float>(milliseconds) / 1000.0f);
}

platform::Routine SceneLoadingController::RunSequence() {
    PreloadStarted.Invoke(LoadData{preloadDuration});
    co_await Pause(preloadDuration);
    while (!queue_.empty()) {
        const std::string name = queue_.front();
        Publish(SceneLoadStartedEvent(name));
        co_await Loading(name);
        queue_.pop_front();
        Publish(SceneLoaded(name, platform::SceneManager::GetActiveScene().name));
    }
    AfterLoadingStarted.Invoke(LoadData{afterLoadingDuration});
    co_await Pause(afterLoadingDuration);
}

platform::Routine SceneLoadingController::Loading(std::string sceneName) {
    progress_ = 0;
    loading_ = true;
    LoadingStarted.Invoke();
    Publish(LocationChangedEvent(platform::SceneManager::GetActiveScene().name, sceneName));
    platform::AsyncOperation* operation = platform::SceneManager::LoadSceneAsync(sceneName);
    if (!operation) {
        platform::Log::Exception(platform::KeyNotFoundError("Scene with name " + sceneName + " was not found, " +
                                                            kHomeScene + " will be loaded"));
        operation = platform::SceneManager::LoadSceneAsync(kHomeScene);
    }
    while (operation && !operation->isDone) {
        progress_ = operation->progress;
        co_await platform::NextFrame();
    }
    if (operation) progress_ = operation->progress;
    loading_ = false;
}

} // namespace game
