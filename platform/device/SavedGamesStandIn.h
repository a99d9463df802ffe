#pragma once
// The desktop and test stand-in of the saved-games client: snapshots in memory,
// or in a SnapshotFolder shared by several data folders.
//
// Each call is logged, waits the latency on the stand-in clock, then answers
// with the status scripted for its kind (Success unless set). While Hold is in
// force calls wait before they answer, until Release. Answers come on the main
// thread; a disk error of a commit answers InternalError. Make it with
// std::make_shared: a call in flight keeps it alive. Last-modified times
// are the device's UTC time unless a clock is set.

#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/SavedGamesClient.h"
#include "platform/device/SnapshotFolder.h"
#include "platform/runtime/Task.h"

namespace platform {

class SavedGamesStandIn : public ISavedGamesClient, public std::enable_shared_from_this<SavedGamesStandIn> {
public:
    enum class Operation { Fetch, Open, Read, Commit, Delete };

    // In memory.
    SavedGamesStandIn();
    // Kept in the folder, which is made on the first commit.
    explicit SavedGamesStandIn(std::filesystem::path folder);

    void FetchAllSavedGames(SavedGameDataSource source, Callback<std::vector<SnapshotMetadata>> callback) override;
    void OpenWithAutomaticConflictResolution(const std::string& fileName, SavedGameDataSource source,
                                             ConflictResolutionStrategy strategy,
                                             Callback<SnapshotMetadata> callback) override;
    void ReadBinaryData(const SnapshotMetadata& metadata, Callback<std::vector<std::byte>> callback) override;
    void CommitUpdate(const SnapshotMetadata& metadata, const SnapshotMetadataUpdate& update,
                      std::vector<std::byte> bytes, Callback<SnapshotMetadata> callback) override;
    void Delete(const SnapshotMetadata& metadata) override;

    // The script.
    void SetStatus(Operation operation, SavedGameRequestStatus status);
    void SetLatency(int milliseconds) { latencyMs_ = milliseconds; }
    void SetClock(std::function<DateTime()> utcNow) { utcNow_ = std::move(utcNow); }
    void Hold();
    void Release();

    // "Fetch", "Open <name>", "Read <name>", "Commit <name>", "Delete <name>".
    std::vector<std::string> Calls() const;
    // Calls that have not answered yet.
    int Pending() const { return pending_; }
    SnapshotFolder* Folder() { return folder_ ? &*folder_ : nullptr; }

private:
    struct Stored {
        SnapshotMetadata metadata;
        std::vector<std::byte> bytes;
    };

    // Logs the call, waits the latency and any hold; the status to answer with.
    Task<SavedGameRequestStatus> Begin(Operation operation, std::string call);
    template <class T>
    void Answer(Operation operation, std::string call, Callback<T> callback, std::function<std::optional<T>()> value);

    DateTime Now() const;
    std::optional<SnapshotMetadata> FindSnapshot(const std::string& fileName) const;

    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
    std::map<Operation, SavedGameRequestStatus> statuses_;
    std::map<std::string, Stored> memory_;
    std::optional<SnapshotFolder> folder_;
    std::function<DateTime()> utcNow_;
    std::optional<TaskCompletionSource<void>> hold_;
    int latencyMs_ = 0;
    int pending_ = 0;
};

}  // namespace platform
