#pragma once
// The start-up scenes' request for the scene that follows them. It follows the
// marker service FinallyInitializedService (its success means every service
// before it has been initialised) and, once that has succeeded, publishes
// SceneLoadRequest(sceneName) once. A marker that failed never leads to a
// request.
//
// At most one request per loader, on every path: a second one could come after
// the game has moved on and throw the player back. The request goes out in the
// next frame update (the start may end while the scene is still waking, before
// the scene loader listens). Nothing is requested for the first scene of a run
// whose caller loads its own (the command line's --scene), nor when the game
// has already asked for another scene, which the request would replace.

#include <string>
#include <vector>

#include "framework/models/EmptyModel.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "services/controllers/SceneServiceController.h"
#include "services/core/FinallyInitializedService.h"

namespace ui {

class InitialSceneLoader
    : public services::SceneServiceController<services::FinallyInitializedService, framework::EmptyModel> {
    HF_TYPE_BODY(InitialSceneLoader)
public:
    // Scene setting: the scene to request; empty means the build list's scene
    // at index 1, the one after the start-up scene.
    std::string sceneName;

    // The name of the gameplay scene the request carries.
    virtual std::string RequestedSceneName() const;
    // The names the request carries, in load order.
    virtual std::vector<std::string> RequestedScenes() const { return {RequestedSceneName()}; }
    bool Requested() const { return requested_; }

    // A run whose first scene is loaded by its caller makes no request for it:
    // the first loader that would ask does not. Process-wide; set before the
    // start scene loads.
    static void SetFirstSceneChosenByCaller(bool chosen);

    void Unsubscribe() override;
    void Update() override;

protected:
    // False while the scene is still being chosen; the request waits for it.
    virtual bool SceneChosen() const { return true; }
    void InjectHandler() override;
    // Success asks for the scene.
    virtual void StateHandler(services::ServiceState state);
    // Asks once: later calls do nothing.
    void Request();

private:
    bool AnotherSceneRequested() const;

    platform::Connection stateConnection_;
    bool requested_ = false;
    bool pending_ = false;
};
HF_TYPE(InitialSceneLoader, "Scripts.UI.Startup.InitialSceneLoader",
        HF_BASES(services::SceneServiceController<services::FinallyInitializedService, framework::EmptyModel>),
        .module = "Game")
HF_RECORD(InitialSceneLoader, sceneName)

} // namespace ui
