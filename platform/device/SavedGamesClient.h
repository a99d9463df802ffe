#pragma once
// The game services' saved-games client as the device gives it: snapshots
// named by file name, each with a description, a played time, a last-modified
// time and its bytes. Every call answers through its callback with one of the
// five request statuses.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/DateTime.h"
#include "platform/runtime/TimeSpan.h"

namespace platform {

enum class SavedGameRequestStatus { Success, TimeoutError, InternalError, AuthenticationError, BadInputError };
enum class SavedGameDataSource { ReadCacheOrNetwork, ReadNetworkOnly };
enum class ConflictResolutionStrategy { UseManual, UseLongestPlaytime, UseOriginal, UseUnmerged };

std::string_view SavedGameRequestStatusName(SavedGameRequestStatus status);
std::string_view SavedGameDataSourceName(SavedGameDataSource source);
std::string_view ConflictResolutionStrategyName(ConflictResolutionStrategy strategy);

struct SnapshotMetadata {
    std::string FileName;
    std::string Description;
    TimeSpan TotalTimePlayed;
    DateTime LastModifiedTimestamp;
};

// What a commit changes besides the bytes; an empty update changes nothing.
struct SnapshotMetadataUpdate {
    std::optional<std::string> Description;
    std::optional<TimeSpan> PlayedTime;

    // "Description: {0}, PlayedTime: {1}", each "none" when not set.
    std::string ToString() const;
};

class ISavedGamesClient {
public:
    template <class T>
    using Callback = std::function<void(SavedGameRequestStatus, T)>;

    virtual ~ISavedGamesClient() = default;
    virtual void FetchAllSavedGames(SavedGameDataSource source, Callback<std::vector<SnapshotMetadata>> callback) = 0;
    // An existing snapshot opens with its metadata; a new name opens an empty
    // snapshot that exists only once it is committed.
    virtual void OpenWithAutomaticConflictResolution(const std::string& fileName, SavedGameDataSource source,
                                                     ConflictResolutionStrategy strategy,
                                                     Callback<SnapshotMetadata> callback) = 0;
    virtual void ReadBinaryData(const SnapshotMetadata& metadata, Callback<std::vector<std::byte>> callback) = 0;
    virtual void CommitUpdate(const SnapshotMetadata& metadata, const SnapshotMetadataUpdate& update,
                              std::vector<std::byte> bytes, Callback<SnapshotMetadata> callback) = 0;
    virtual void Delete(const SnapshotMetadata& metadata) = 0;
};

}  // namespace platform
