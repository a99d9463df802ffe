/*
 * Runs the cloud operations as coroutines over an ISavedGamesClient adapter and turns its answers
 * into results. Inject supplies the services, then Initialize awaits the activation and provides
 * the adapter. Fetch and Save record snapshot metadata in known_, and Load and Delete look a save
 * up there before they check for an adapter. Coroutines that touch members after a wait first
 * check their own copy of alive_, because the behaviour may be destroyed while they are suspended.
 */
#include "services/cloud/GameServicesCloud.h"

#include "platform/runtime/Log.h"
#include "services/cloud/GameServicesCloudRuntime.h"
#include "services/cloud/GameServicesService.h"
#include "services/cloud/SnapshotNaming.h"
#include "services/core/ServicesManager.h"
#include "services/device/AuthenticationService.h"
#include "services/time/TimeService.h"

namespace services {

namespace {
constexpr platform::SavedGameDataSource kSource = platform::SavedGameDataSource::ReadCacheOrNetwork;
constexpr platform::ConflictResolutionStrategy kStrategy = platform::ConflictResolutionStrategy::UseManual;
constexpr std::string_view kGone = "The cloud behaviour was destroyed";
} // namespace

GameServicesCloud::GameServicesCloud() = default;
// The flag is shared, so a suspended coroutine that copied the pointer can still read it after
// this object is gone, and sees false.
GameServicesCloud::~GameServicesCloud() { *alive_ = false; }

void GameServicesCloud::Inject(ServicesManager& servicesManager) {
    gameServices_ = servicesManager.Get<GameServicesService>();
    authentication_ = servicesManager.Get<AuthenticationService>();
    time_ = servicesManager.Get<TimeService>();
}

// Falls back to the static clock when no time service was injected. The conversion keeps snapshot
// names in UTC whichever source answered.
platform::DateTime GameServicesCloud::UtcNow() const {
    return (time_ ? time_->CurrentTime() : TimeService::UtcNow()).ToUniversalTime();
}

// Gives the failure text of an answer, or nothing when it succeeded. Error is checked first
// because it is set when the client was never reached, and Status then holds no reply from it.
template <class T>
std::optional<std::string> GameServicesCloud::Failure(const SavedGamesAnswer<T>& answer, const std::string& operation) {
    if (!answer.Error.empty()) return answer.Error;
    if (answer.Status != platform::SavedGameRequestStatus::Success)
        return SnapshotNaming::StatusText(answer.Status, operation);
    return std::nullopt;
}

platform::Task<bool> GameServicesCloud::Initialize() {
    platform::Log::Info(std::string(kTag) + ": Init.");
    auto alive = alive_;
    if (gameServices_) co_await gameServices_->Connect();
    if (!*alive) co_return false;
    // An adapter set beforehand is kept, and a second Initialize does not replace the one in use.
    if (!adapter_) adapter_ = std::make_shared<GameServicesCloudRuntime>();
    co_return true;
}

platform::Task<ValueResult<std::vector<CloudSave>>> GameServicesCloud::Fetch() {
    using Saves = std::vector<CloudSave>;
    if (!adapter_) {
        platform::Log::Warning(std::string(kTag) + " " + std::string(kNoClient));
        co_return Result::Failed.With(std::string(kNoClient), Saves{});
    }
    auto alive = alive_;
    // The local copy keeps the adapter alive during the wait, even if SetAdapter replaces it or
    // this object is destroyed.
    auto adapter = adapter_;
    auto answer = co_await adapter->FetchAllSavedGames(kSource);
    if (!*alive) co_return Result::Failed.With(std::string(kGone), Saves{});
    if (auto failure = Failure(answer, "FetchAllSavedGames")) co_return Result::Failed.With(*failure, Saves{});
    Saves saves;
    for (const auto& metadata : answer.Value) {
        CloudSave save = SnapshotNaming::ToCloudSave(metadata);
        // Overwrites the entry of an Id already known, so a repeated fetch refreshes its metadata
        // instead of adding a duplicate.
        known_[save.Id] = metadata;
        saves.push_back(std::move(save));
    }
    co_return Result::Success.With(std::move(saves));
}

platform::Task<ValueResult<CloudSaveData>> GameServicesCloud::Load(CloudSave cloudSave) {
    auto found = known_.find(cloudSave.Id);
    if (found == known_.end()) co_return Result::Failed.With(std::string(kMissingSave), CloudSaveData{});
    if (!adapter_) co_return Result::Failed.With(std::string(kNoClient), CloudSaveData{});
    // Copied out of the table before the first wait: a Disconnect during the wait clears known_
    // and would invalidate the iterator. From the first wait on, only locals are used, so no alive
    // check is needed here.
    const platform::SnapshotMetadata metadata = found->second;
    auto adapter = adapter_;
    auto opened = co_await adapter->OpenWithAutomaticConflictResolution(metadata.FileName, kSource, kStrategy);
    if (auto failure = Failure(opened, "OpenWithAutomaticConflictResolution"))
        co_return Result::Failed.With(*failure, CloudSaveData{});
    // Reads through the metadata that the open returned, not through the remembered copy, which
    // served only to supply the file name.
    auto read = co_await adapter->ReadBinaryData(opened.Value);
    if (auto failure = Failure(read, "ReadBinaryData")) co_return Result::Failed.With(*failure, CloudSaveData{});
    co_return Result::Success.With(CloudSaveData::FromBytes(std::move(read.Value)));
}

// Returns strictly increasing times within a run. With the last name at tick 1000 and the clock
// set back to 900, it gives 1001, and a further call at 900 gives 1002. The time counts as used
// even if the save then fails.
platform::DateTime GameServicesCloud::NextSaveTime() {
    platform::DateTime time = UtcNow();
    // The newest snapshot is the one restored; one named earlier than the save
    // before it would bring that older state back.
    if (lastNamed_ && time <= *lastNamed_) time = lastNamed_->AddTicks(1);
    lastNamed_ = time;
    return time;
}

platform::Task<ValueResult<CloudSave>> GameServicesCloud::Save(std::string name, CloudSaveData data, bool force) {
    auto alive = alive_;
    // Without an authentication service there is nobody to ask, so a forced save goes on like an
    // unforced one.
    if (force && authentication_ && !authentication_->IsAuthenticated()) {
        ValueResult<bool> signedIn = co_await authentication_->Connect(SignInInteractivity::CanPromptAlways);
        if (!*alive) co_return Result::Failed.With(std::string(kGone), CloudSave{});
        // A sign-in that went wrong passes its own error on, while one that completed with false
        // is reported as the player's refusal.
        if (signedIn.IsFailed()) co_return Result::Failed.With(signedIn.Error, CloudSave{});
        if (!signedIn.Data) co_return Result::Failed.With(std::string(kUserDecline), CloudSave{});
    }
    if (!adapter_) co_return Result::Failed.With(std::string(kNoClient), CloudSave{});
    auto adapter = adapter_;
    // The name is taken after the sign-in, so it carries the time of writing and not of the
    // request. There is no wait between reading and storing lastNamed_, so overlapping saves get
    // different times.
    const std::string fileName = SnapshotNaming::FileName(name, NextSaveTime());
    auto opened = co_await adapter->OpenWithAutomaticConflictResolution(fileName, kSource, kStrategy);
    if (auto failure = Failure(opened, "OpenWithAutomaticConflictResolution"))
        co_return Result::Failed.With(*failure, CloudSave{});
    // Data without bytes is committed as an empty snapshot, not rejected.
    std::vector<std::byte> bytes = data.GetBytes().value_or(std::vector<std::byte>{});
    auto committed = co_await adapter->CommitUpdate(opened.Value, platform::SnapshotMetadataUpdate{}, std::move(bytes));
    // Checked before known_ is touched. The snapshot may already be committed at this point
    // although the caller receives a failure.
    if (!*alive) co_return Result::Failed.With(std::string(kGone), CloudSave{});
    if (auto failure = Failure(committed, "CommitUpdate")) co_return Result::Failed.With(*failure, CloudSave{});
    CloudSave save = SnapshotNaming::ToCloudSave(committed.Value);
    // Stores the metadata that the commit returned, so this save can be loaded or deleted without
    // a fetch in between.
    known_[save.Id] = committed.Value;
    co_return Result::Success.With(std::move(save));
}

platform::Task<Result> GameServicesCloud::Delete(CloudSave cloudSave) {
    auto found = known_.find(cloudSave.Id);
    if (found == known_.end()) co_return Result::Failed.WithError(std::string(kMissingSave));
    if (!adapter_) co_return Result::Failed.WithError(std::string(kNoClient));
    auto adapter = adapter_;
    // Nothing after this wait uses a member or the iterator, so a Disconnect in the meantime does
    // no harm to the rest of the call.
    auto answer = co_await adapter->Delete(found->second);
    if (!answer.Error.empty()) co_return Result::Failed.WithError(answer.Error);
    co_return Result(Result::Success);
}

} // namespace services
