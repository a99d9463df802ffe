/*
 * Each save, timed or requested, runs through SaveAsync around WriteSnapshot: the stored data of
 * the cloud types is serialized into the cloud controller's SubSnapshots table, the table is
 * packed into one payload, and the service writes it. The name the service returns is parsed into
 * the loaded snapshot, which then fixes the key of later saves and of the clean-up. Inject must
 * have found the cloud controller first, since without it nothing is written.
 */
#include "services/cloud/CloudSaveController.h"

#include <exception>

#include "framework/controllers/ControllersManager.h"
#include "framework/events/EventManager.h"
#include "framework/state/StateManager.h"
#include "platform/engine/Application.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TaskUtilities.h"
#include "services/cloud/CloudController.h"
#include "services/cloud/CloudEvents.h"

namespace services {

void CloudSaveController::Inject() {
    SceneServiceController::Inject();
    cloud_ = GetControllersManager() ? GetControllersManager()->Get<CloudController>() : nullptr;
}

void CloudSaveController::Initialize() {
    SceneServiceController::Initialize();
    StartRoutine(SaveCoroutine());
}

platform::Routine CloudSaveController::SaveCoroutine() {
    for (;;) {
        // The wait comes first, so the earliest timed save starts 60 seconds after Initialize.
        // Save is not awaited, so a slow write does not delay the next interval.
        co_await platform::WaitRealtime(kSaveIntervalSeconds);
        if (GetModel() && GetModel()->State() == CloudConnectionState::Connected) Save({}, false);
    }
}

void CloudSaveController::Save(std::function<void(bool)> onSave, bool force) {
    platform::FireAndForget(SaveAndReport(std::move(onSave), force), "[CloudSaveController]");
}

platform::Task<void> CloudSaveController::SaveAndReport(std::function<void(bool)> onSave, bool force) {
    const bool saved = co_await SaveAsync(force);
    if (onSave) onSave(saved);  // touches nothing of this controller
}

platform::Task<bool> CloudSaveController::SaveAsync(bool force) {
    auto alive = LivenessToken();
    // The count tells whether FinishOperation already ran during the write: at 4 before and 5
    // after, line-end publishing is skipped; at 4 and 4 this save finishes the operation itself.
    const std::uint64_t finishedBefore = cloud_ ? cloud_->FinishedCount() : 0;
    bool saved = false;
    try {
        saved = co_await WriteSnapshot(force, alive);
    } catch (const std::exception& error) {
        if (alive->load()) platform::Log::Exception(error, this);
        saved = false;
    }
    // The token is shared and outlives the controller, so it is read before any member is touched
    // after an await.
    if (!alive->load()) co_return false;
    if (cloud_ && cloud_->FinishedCount() == finishedBefore) cloud_->FinishOperation();
    // Old snapshots are deleted after the finish event, so code waiting for the sync is not held
    // up by the deletions.
    if (saved && cloud_ && cloud_->LoadedSnapshot) {
        co_await cloud_->DeleteOlderSnapshots(cloud_->LoadedSnapshot->Key, kKeptSnapshots);
        if (!alive->load()) co_return saved;
    }
    co_return saved;
}

platform::Task<bool> CloudSaveController::WriteSnapshot(bool force, std::shared_ptr<std::atomic<bool>> alive) {
    if (!cloud_ || !GetService() || GetService()->State() != ServiceState::Success) co_return false;
    if (framework::EventManager* bus = GetEventManager()) bus->Publish<CloudSaveStartedEvent>();
    const std::string key = cloud_->LoadedSnapshot && !cloud_->LoadedSnapshot->Key.empty()
                                ? cloud_->LoadedSnapshot->Key
                                : Key;
    framework::StateManager* states = GetModel() ? GetModel()->GetStateManager() : nullptr;
    // Entries are replaced by outside name, so one already in the table for a type not handled
    // here stays in the snapshot. A type without a serializer is still written, from a null
    // object.
    for (const framework::SavedDataType* type : CloudTypes) {
        std::string name;
        if (!cloud_->OutsideNames().TryGetName(type->Type(), name)) continue;
        framework::ISerializer* serializer = states ? states->GetSerializer(type->Type()) : nullptr;
        const std::shared_ptr<void> stored = serializer ? serializer->Deserialize(*type) : nullptr;
        cloud_->SubSnapshots[name] = Serialize(stored.get(), *type);
    }
    CloudSnapshot snapshot{cloud_->SubSnapshots};
    const CloudSaveData payload = CloudSaveData::FromBytes(Serialize(&snapshot, framework::DataTypeOf<CloudSnapshot>()));
    const ValueResult<CloudSave> written = co_await GetService()->Save(MakeCloudKey(key), payload, force);
    if (!alive->load()) co_return false;
    GameSnapshot parsed;
    // A written snapshot whose name does not parse also answers false, leaving the list, the
    // loaded snapshot and the connection unchanged.
    if (written.IsFailed() || !CloudController::TryParseSnapshot(written.Data, parsed)) co_return false;
    cloud_->AppSnapshots.push_back(parsed);
    cloud_->LoadedSnapshot = parsed;
    if (GetModel()) GetModel()->SetState(CloudConnectionState::Connected);
    co_return true;
}

std::vector<std::byte> CloudSaveController::Serialize(const void* obj, const framework::SavedDataType& type) const {
    // The lookup uses the same version that goes into the cloud key, so a reader can pick the
    // matching serializer.
    if (cloud_) {
        const auto& serializers = cloud_->SerializersByVersion();
        if (const auto found = serializers.find(CurrentVersion); found != serializers.end())
            return found->second->Serialize(obj, type);
    }
    return PlainJsonBytes(obj, type);
}

std::string CloudSaveController::MakeCloudKey(const std::string& key) const {
    // Key "main", application version "1.2" and CurrentVersion 3 give "CloudKey_main_1.2_3".
    return "CloudKey_" + key + "_" + platform::Application::version() + "_" + std::to_string(CurrentVersion);
}

} // namespace services
