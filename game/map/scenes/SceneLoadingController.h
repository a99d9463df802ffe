#pragma once
// The game's one scene loader. Every scene change is a SceneLoadRequest on the
// bus; the loader queues the named scenes and runs one loading sequence at a
// time: a preload pause (the fade view and the loading screen fade in), then
// each queued scene in turn as a single load, then an after-loading pause
// (they fade out).
//
// For each scene: SceneLoadStartedEvent with its name, LoadingStarted, a
// LocationChangedEvent (active scene, scene to load), the load with Progress
// followed every frame, then SceneLoaded. A name the build list lacks loads
// "HomeLocation" instead, logging an exception; SceneLoaded then keeps the
// requested Key and names the home scene as the scene loaded.
//
// A name already queued (the loading one included) is dropped. A request
// during a sequence joins its queue; one after the queue has emptied starts a
// new sequence, even during the previous after-loading pause. A pause of 0
// does not wait, so the first load starts in the frame of the request. Pauses
// count real time. The loader lives on an object that survives scene loads;
// its routines stop with it.

#include <cstdint>
#include <deque>
#include <string>

#include "framework/controllers/ModellessController.h"
#include "game/map/scenes/BackgroundAssetCollection.h"
#include "game/core/events/GameEvents.h"
#include "platform/codec/Record.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

// The length of the pause a phase event announces (seconds), which the views
// use as their fade duration.
struct LoadData {
    float FadeDelay = 0;
};

class SceneLoadingController : public framework::ModellessSceneController {
    HF_TYPE_BODY(SceneLoadingController)
public:
    static constexpr const char* kHomeScene = "HomeLocation";

    // Scene fields: the two pauses in seconds.
    float preloadDuration = 0.5f;
    float afterLoadingDuration = 0.5f;
    // The pictures of the loading screen and the main-menu background.
    BackgroundAssetCollection backgrounds;

    float Progress() const { return progress_; }
    bool IsDone() const { return !loading_; }
    const std::deque<std::string>& Queue() const { return queue_; }

    platform::Event<const LoadData&> PreloadStarted;
    platform::Event<> LoadingStarted;
    platform::Event<const LoadData&> AfterLoadingStarted;

    void Subscribe() override;
    void Unsubscribe() override;

    // The bus handler: one AddOperation per name, in order.
    void LoadHandler(const SceneLoadRequest& request);
    void AddOperation(const std::string& sceneName);

private:
    platform::Routine RunSequence();
    platform::Routine Loading(std::string sceneName);
    static platform::Routine Pause(float seconds);
    void Publish(const framework::IEvent& event) const;

    std::deque<std::string> queue_;
    float progress_ = 0;
    bool loading_ = false;
    bool subscribed_ = false;
};
HF_TYPE(SceneLoadingController, "Scripts.Map.SceneLoading.SceneLoadingController",
        HF_BASES(framework::ModellessSceneController), .module = "Game")
HF_RECORD(SceneLoadingController, preloadDuration, afterLoadingDuration, backgrounds)

} // namespace game
