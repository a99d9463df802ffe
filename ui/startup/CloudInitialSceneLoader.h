#pragma once
// The start scene's request for the first gameplay scene, held back until the
// cloud's start-up sync has ended, so that a restored snapshot is in the stored
// data before any model of that scene reads it.
//
// It follows the marker service FinallyInitializedService (its success means
// every service before it has been initialised). At the first
// CloudSyncFinishedEvent it publishes SceneLoadRequest(sceneName) once; when
// the marker succeeds and there is no cloud controller with a cloud service, it
// publishes at once; a sync that ended before this loader woke (the loader of
// a later start scene) counts as its first. A loader that does not wait for
// the sync publishes as soon as the marker succeeds (the service scene's
// hand-over to the start scene). The request goes out in the next frame update. Nothing is requested while the marker has not succeeded,
// and at most one request is made. Lives in the start scene, which the
// requested scene replaces. A run whose caller loads its own first scene
// requests nothing, nor does a loader when the game has already asked for
// another scene (it would replace that one).

#include <string>

#include "framework/models/EmptyModel.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "services/cloud/CloudEvents.h"
#include "services/controllers/SceneServiceController.h"
#include "services/core/FinallyInitializedService.h"

namespace services {
class CloudController;
}

namespace ui {

class CloudInitialSceneLoader
    : public services::SceneServiceController<services::FinallyInitializedService, framework::EmptyModel> {
    HF_TYPE_BODY(CloudInitialSceneLoader)
public:
    // Scene setting: the first gameplay scene.
    std::string sceneName = "HomeLocation";
    // Scene setting: whether the request waits for the cloud's start-up sync.
    bool waitForCloudSync = true;

    bool Requested() const { return requested_; }

    // A run whose first scene is loaded by its caller (the command line's
    // --scene) makes no request of its own, so that it never replaces that
    // scene. Process-wide; set before the start scene loads.
    static void SetFirstSceneChosenByCaller(bool chosen);

    using SceneServiceController::Inject;
    void Inject() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void Update() override;

protected:
    void InjectHandler() override;

private:
    void StateHandler(services::ServiceState state);
    void SyncFinishedHandler(const services::CloudSyncFinishedEvent& event);
    bool CloudInUse() const;
    bool AnotherSceneRequested() const;
    void Request();

    services::CloudController* cloud_ = nullptr;
    platform::Connection stateConnection_;
    bool syncFinished_ = false;
    bool requested_ = false;
    bool pending_ = false;
};
HF_TYPE(CloudInitialSceneLoader, "Scripts.UI.Startup.CloudInitialSceneLoader",
        HF_BASES(services::SceneServiceController<services::FinallyInitializedService, framework::EmptyModel>),
        .module = "Game")
HF_RECORD(CloudInitialSceneLoader, sceneName, waitForCloudSync)

void RegisterStartupComponents();

} // namespace ui
