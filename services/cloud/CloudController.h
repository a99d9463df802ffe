#pragma once
// The game-side owner of cloud saves. Once the cloud service is ready it
// fetches this application's snapshots and either uploads the local state (no
// snapshot, or only ones older than the last local change) or writes the
// newest snapshot back into the framework's stored data; then it lets other
// code load, save and disconnect. Building and writing a snapshot is
// CloudSaveController's; the connection choice and the change time are
// CloudModel's. A local save never moves the change time back, and puts it
// after the snapshot this run wrote or loaded, whatever the clock reads.
//
// Every exchange ends with CloudSyncFinishedEvent, on every path (failures and
// exceptions included), so the start scene never waits on the cloud for good:
// the waits for sign-in and for the cloud end when that service is Failed or
// missing, or after WaitLimitSeconds of real time, and a start-up sync still
// running after that long is ended by the frame update. For a player not
// connected whose cloud holds snapshots the start-up sync ends without touching
// either side: the game starts on the local state and the restore view of the
// home offers the newest snapshot (or uploads the local state when declined).
//
// Lives on an object that survives scene loads; every coroutine re-checks the
// controller's liveness after each await. Main thread only.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/runtime/AsyncLock.h"
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Task.h"
#include "platform/runtime/TypeInfo.h"
#include "services/cloud/CloudModel.h"
#include "services/cloud/CloudService.h"
#include "services/cloud/CompressedJsonCloudSerializer.h"
#include "services/cloud/GameSnapshot.h"
#include "services/cloud/RenameResolvers.h"
#include "services/controllers/SceneServiceController.h"
#include "services/controllers/TypeReference.h"
#include "services/core/OutsideClassNameLibrary.h"
#include "services/device/AuthenticationService.h"
#include "services/time/TimeService.h"

namespace framework {
class SavedDataType;
}

namespace services {

class CloudSaveController;

class CloudController : public SceneServiceController<CloudService, CloudModel>,
                        public IInjectHandler<AuthenticationService>,
                        public IInjectHandler<TimeService> {
    HF_TYPE_BODY(CloudController)
public:
    static constexpr std::string_view Tag = "[CloudController]";

    // Scene settings.
    // The application key, the first part of every cloud key; must be non-empty
    // and free of '_' (which separates the key's parts), else the controller
    // refuses to sync and only publishes the sync-finished event.
    std::string Key;
    // The framework data types that go to the cloud, in order, stored as
    // {"$type": "Full.Name, Module"}; each must be a saved data type with an
    // outside name (a name that is not is logged and left out).
    std::vector<TypeReference> CloudTypes;
    std::vector<RenameResolverEntry> RenameResolvers;  // kept; consulted by nothing
    std::vector<CompressedJsonCloudSerializer> Serializers;
    // How long a fetch waits for sign-in and for the cloud service.
    float WaitLimitSeconds = 10.0f;

    CloudController();
    ~CloudController() override;

    using SceneServiceController::Inject;
    void Inject(AuthenticationService* service) override { authentication_ = service; }
    void Inject(TimeService* service) override { time_ = service; }
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;
    // Ends a start-up sync that outlives the wait limit (a cloud that never
    // answers): the sync-finished event goes out and a snapshot that arrives
    // later is not applied, since the game has moved on.
    void Update() override;

    bool IsAvailable() const { return GetService() != nullptr; }
    CloudService* Cloud() const { return GetService(); }
    CloudModel* Model() const { return GetModel(); }

    // The cloud service's state handler: Success starts the start-up sync (once
    // per controller), Failed ends it.
    void ChangeStateHandler(ServiceState state);
    // The running start-up sync; completed when there is none.
    const platform::Task<void>& StartupSync() const { return startupSync_; }

    platform::Task<Result> FetchApplicationSaves(std::vector<GameSnapshot>& gameSnapshots,
                                                 platform::CancellationToken cancelToken);
    platform::Task<std::vector<GameSnapshot>> FetchSaves();
    // Fetches into gameSnapshots, which must outlive the task; the result is
    // dropped. Without a cloud service it completes at once.
    platform::Task<void> FetchSaves(std::vector<GameSnapshot>& gameSnapshots);
    platform::Task<bool> Load(GameSnapshot gameSnapshot);
    // The newest snapshot: Load's answer; connects only when it loaded.
    platform::Task<bool> LoadLast();
    platform::Task<void> Disconnect();
    platform::Task<bool> SaveAsync(bool force);
    static platform::Task<bool> TryAuthorize(AuthenticationService& auth);

    // Cancels the current operation and publishes CloudSyncFinishedEvent.
    void FinishOperation();
    // How many times FinishOperation ran.
    std::uint64_t FinishedCount() const { return finished_; }

    // The reading of a cloud key ("…CloudKey_{key}_{appVersion}_{dataVersion}…").
    static bool TryParseSnapshot(const CloudSave& cloudSave, GameSnapshot& gameSnapshot);
    // The newest of AppSnapshots; the first listed among equal times.
    bool TryGetLatestSnapshot(GameSnapshot& gameSnapshot) const;
    std::optional<GameSnapshot> GetLatestSnapshot() const;

    // With a serializer of the version, its reading; else UTF-8 JSON.
    std::shared_ptr<void> Deserialize(std::span<const std::byte> bytes, const framework::SavedDataType& type,
                                      std::int32_t version) const;
    // Reads every entry of a cloud-saved type first and writes them only when all
    // could be read: a corrupt entry changes nothing. Then every registered
    // ICloudRestoreHandler reloads its live state from the written types; when a
    // write or a reload fails, the stored objects that were replaced are written
    // back and reloaded, and the answer is false.
    bool ApplySnapshot(const SubSnapshotTable& subSnapshots, std::int32_t version);

    // Deletes the snapshot unless it is the loaded one.
    platform::Task<Result> DeleteUnlessLoaded(GameSnapshot gameSnapshot);
    // Deletes this key's snapshots but the newest `keep`; logs what fails.
    platform::Task<void> DeleteOlderSnapshots(std::string key, std::size_t keep);

    // Setting up.
    const std::map<std::int32_t, const ICloudSerializer*>& SerializersByVersion() const { return serializersByVersion_; }
    std::int32_t CurrentVersion() const { return currentVersion_; }
    // The cloud-saved data types that resolved, in order.
    const std::vector<const framework::SavedDataType*>& CloudDataTypes() const { return cloudDataTypes_; }
    const OutsideClassNameLibrary& OutsideNames() const { return outsideNames_; }
    // False when Key is empty or holds '_' (logged once).
    bool SettingsValid() const { return settingsValid_; }

    SubSnapshotTable SubSnapshots;
    std::vector<GameSnapshot> AppSnapshots;
    std::optional<GameSnapshot> LoadedSnapshot;
    CloudSaveController* SaveController = nullptr;

    // "Cloud Saves {count}\n" and a line per save, logged.
    void LogSaves(const std::vector<CloudSave>& buffer);


protected:
    void InjectHandler() override;
    void DisposeServiceControllerHandler() override;

private:
    platform::Task<void> RunStartupSync();
    // Waits while the service is neither Success nor gone nor Failed, up to the
    // wait limit or a cancel; true when it reached Success.
    platform::Task<bool> WaitForSuccess(const IService* service, platform::CancellationToken cancelToken,
                                        std::shared_ptr<std::atomic<bool>> alive);
    void OnSerializedHandler(const void* data, const framework::SavedDataType& type);
    void ResolveCloudTypes();
    framework::StateManager* States() const;

    AuthenticationService* authentication_ = nullptr;
    TimeService* time_ = nullptr;
    std::map<std::int32_t, const ICloudSerializer*> serializersByVersion_;
    std::int32_t currentVersion_ = 0;
    std::vector<const framework::SavedDataType*> cloudDataTypes_;
    // The text each data type was last stored with, as this controller saw it.
    std::map<const framework::SavedDataType*, std::string> storedTexts_;
    OutsideClassNameLibrary outsideNames_;
    platform::TypeRegistry savedTypes_;  // every saved data type, for the name resolvers
    platform::AsyncLock fetchGate_;
    std::optional<platform::CancellationTokenSource> cancelSource_;
    platform::Connection stateConnection_;
    platform::Connection serializedConnection_;
    platform::Task<void> startupSync_ = platform::CompletedTask();
    std::optional<ServiceState> pendingState_;  // a state that came before Initialize
    bool initialized_ = false;
    bool syncStarted_ = false;
    bool syncRunning_ = false;
    bool startupTimedOut_ = false;
    double startupDeadline_ = 0;
    bool settingsValid_ = true;
    std::uint64_t finished_ = 0;
};
HF_TYPE(CloudController, "Services.Cloud.CloudController",
        HF_BASES(SceneServiceController<CloudService, CloudModel>, IInjectHandler<AuthenticationService>,
                 IInjectHandler<TimeService>),
        .module = "Services")
HF_RECORD(CloudController, Key, CloudTypes, RenameResolvers, Serializers, WaitLimitSeconds)

} // namespace services
