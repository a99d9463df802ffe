#pragma once
// Turns the framework's stored data of the cloud-saved types into one cloud
// snapshot and writes it through the cloud service: every 60 seconds of real
// time while the player is connected (time scale and pause do not matter),
// and whenever the cloud controller or a view asks.
//
// Every save ends with CloudSyncFinishedEvent, whatever happens (an exception
// included, which is logged and answers false). A successful save connects the
// player, becomes the loaded snapshot (later saves keep its key), and then the
// key's older snapshots are deleted but the newest kKeptSnapshots, so that a
// minute's snapshots do not pile up in the player's saved games.
//
// Lives beside the CloudController on an object that survives scene loads; its
// routine stops with the object and its tasks re-check its liveness.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/Routine.h"
#include "platform/runtime/Task.h"
#include "platform/runtime/TypeInfo.h"
#include "services/cloud/CloudModel.h"
#include "services/cloud/CloudService.h"
#include "services/controllers/SceneServiceController.h"

namespace framework {
class SavedDataType;
}

namespace services {

class CloudController;

class CloudSaveController : public SceneServiceController<CloudService, CloudModel> {
    HF_TYPE_BODY(CloudSaveController)
public:
    static constexpr float kSaveIntervalSeconds = 60.0f;
    static constexpr std::size_t kKeptSnapshots = 2;

    // Copied in by CloudController::Initialize.
    std::int32_t CurrentVersion = 0;
    std::vector<const framework::SavedDataType*> CloudTypes;
    std::string Key;

    CloudController* Cloud() const { return cloud_; }

    using SceneServiceController::Inject;
    void Inject() override;
    void Initialize() override;

    // Fire-and-forget: onSave (may be empty) gets the result.
    void Save(std::function<void(bool)> onSave, bool force);
    // True when the snapshot was written and its returned name recognised.
    platform::Task<bool> SaveAsync(bool force);

    // With a serializer of CurrentVersion, its form; else UTF-8 JSON.
    std::vector<std::byte> Serialize(const void* obj, const framework::SavedDataType& type) const;
    // "CloudKey_{key}_{application version}_{CurrentVersion}".
    std::string MakeCloudKey(const std::string& key) const;


private:
    platform::Routine SaveCoroutine();
    platform::Task<void> SaveAndReport(std::function<void(bool)> onSave, bool force);
    platform::Task<bool> WriteSnapshot(bool force, std::shared_ptr<std::atomic<bool>> alive);

    CloudController* cloud_ = nullptr;
};
HF_TYPE(CloudSaveController, "Services.Cloud.CloudSaveController",
        HF_BASES(SceneServiceController<CloudService, CloudModel>), .module = "Services")

} // namespace services
