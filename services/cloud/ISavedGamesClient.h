#pragma once
// The saved games as the cloud behaviour reaches them: the game services'
// client calls as tasks. An answer carries the request's status and value, or,
// when the client could not be reached at all, the adapter's error ("Not
// Activate" before the game services' platform instance exists, "Not
// Authenticate" while it gives no saved-games client).

#include <cstddef>
#include <string>
#include <vector>

#include "platform/device/SavedGamesClient.h"
#include "platform/runtime/Task.h"

namespace services {

template <class T>
struct SavedGamesAnswer {
    platform::SavedGameRequestStatus Status = platform::SavedGameRequestStatus::InternalError;
    T Value{};
    std::string Error;  // set when the client was not reached

    bool Succeeded() const { return Error.empty() && Status == platform::SavedGameRequestStatus::Success; }
};

class ISavedGamesClient {
public:
    virtual ~ISavedGamesClient() = default;
    virtual platform::Task<SavedGamesAnswer<std::vector<platform::SnapshotMetadata>>> FetchAllSavedGames(
        platform::SavedGameDataSource source) = 0;
    virtual platform::Task<SavedGamesAnswer<platform::SnapshotMetadata>> OpenWithAutomaticConflictResolution(
        std::string fileName, platform::SavedGameDataSource source,
        platform::ConflictResolutionStrategy resolutionStrategy) = 0;
    virtual platform::Task<SavedGamesAnswer<std::vector<std::byte>>> ReadBinaryData(
        platform::SnapshotMetadata metadata) = 0;
    virtual platform::Task<SavedGamesAnswer<platform::SnapshotMetadata>> CommitUpdate(
        platform::SnapshotMetadata metadata, platform::SnapshotMetadataUpdate updateForMetadata,
        std::vector<std::byte> updatedBinaryData) = 0;
    // Completes once the delete was asked; its answer is not awaited.
    virtual platform::Task<SavedGamesAnswer<bool>> Delete(platform::SnapshotMetadata metadata) = 0;
};

} // namespace services
