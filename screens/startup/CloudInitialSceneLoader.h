#pragma once
// The start scene's request for the first gameplay scene, held back until the
// cloud's start-up sync has ended, so that a restored snapshot is in the stored
// data before any model of that scene reads it.
//
// Like InitialSceneLoader it waits for the marker service; then, while a cloud
// controller with a cloud service is in use, it also waits for the first
// CloudSyncFinishedEvent (whatever the sync's outcome: a failed cloud ends its
// sync with the event too). A sync that ended before this loader woke (the
// loader of a later start scene) counts as that event. Without a cloud service
// it asks as soon as the marker succeeds. One request at most, whichever path
// comes first; later sync events request nothing.
//
// With a LevelLoader on its object, the loader's choice is the scene: the
// request waits for it and carries "Resources" before it.

#include "services/cloud/CloudEvents.h"
#include "screens/startup/InitialSceneLoader.h"

namespace services {
class CloudController;
}

namespace game {
class LevelLoader;
}

namespace ui {

class CloudInitialSceneLoader : public InitialSceneLoader {
    HF_TYPE_BODY(CloudInitialSceneLoader)
public:
    using InitialSceneLoader::Inject;
    void Inject() override;
    void Subscribe() override;
    void Unsubscribe() override;
    std::string RequestedSceneName() const override;
    std::vector<std::string> RequestedScenes() const override;

protected:
    void StateHandler(services::ServiceState state) override;
    bool SceneChosen() const override;

private:
    void SyncFinishedHandler(const services::CloudSyncFinishedEvent& event);
    bool CloudInUse() const;
    game::LevelLoader* Chooser() const;

    services::CloudController* cloud_ = nullptr;
    bool syncFinished_ = false;
};
HF_TYPE(CloudInitialSceneLoader, "Scripts.UI.Startup.CloudInitialSceneLoader", HF_BASES(InitialSceneLoader),
        .module = "Game")
HF_RECORD_DERIVED(CloudInitialSceneLoader, InitialSceneLoader)

void RegisterStartupComponents();

} // namespace ui
