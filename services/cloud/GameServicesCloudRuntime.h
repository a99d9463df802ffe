#pragma once
// The device form of the saved-games adapter: turns the game services'
// callback calls into tasks, logs each request and its answer, and runs at
// most one fetch, one open, one read and one commit at a time (calls of
// different kinds may overlap; a delete takes no lock). Every lock is released
// on every path, also when the client cannot be reached.

#include <memory>

#include "platform/runtime/AsyncLock.h"
#include "services/cloud/ISavedGamesClient.h"

namespace services {

class GameServicesCloudRuntime : public ISavedGamesClient,
                                 public std::enable_shared_from_this<GameServicesCloudRuntime> {
public:
    static constexpr std::string_view kTag = "[GameServicesCloudRuntime]";
    static constexpr std::string_view kNotActivated = "Not Activate";
    static constexpr std::string_view kNotAuthenticated = "Not Authenticate";

    platform::Task<SavedGamesAnswer<std::vector<platform::SnapshotMetadata>>> FetchAllSavedGames(
        platform::SavedGameDataSource source) override;
    platform::Task<SavedGamesAnswer<platform::SnapshotMetadata>> OpenWithAutomaticConflictResolution(
        std::string fileName, platform::SavedGameDataSource source,
        platform::ConflictResolutionStrategy resolutionStrategy) override;
    platform::Task<SavedGamesAnswer<std::vector<std::byte>>> ReadBinaryData(
        platform::SnapshotMetadata metadata) override;
    platform::Task<SavedGamesAnswer<platform::SnapshotMetadata>> CommitUpdate(
        platform::SnapshotMetadata metadata, platform::SnapshotMetadataUpdate updateForMetadata,
        std::vector<std::byte> updatedBinaryData) override;
    platform::Task<SavedGamesAnswer<bool>> Delete(platform::SnapshotMetadata metadata) override;

    // Whether a call of the kind holds its lock now (tests).
    bool FetchBusy() const { return fetchLock_.IsLocked(); }
    bool OpenBusy() const { return openLock_.IsLocked(); }
    bool ReadBusy() const { return readLock_.IsLocked(); }
    bool CommitBusy() const { return commitLock_.IsLocked(); }

private:
    platform::AsyncLock fetchLock_;
    platform::AsyncLock openLock_;
    platform::AsyncLock readLock_;
    platform::AsyncLock commitLock_;
};

} // namespace services
