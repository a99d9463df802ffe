/*
 * Answers saved-games calls from a map in memory, or from a SnapshotFolder when one was given.
 * Each call packs its work into a function and hands it to Answer, which starts a coroutine: Begin
 * logs the call, waits and picks the scripted status, and only on Success does the work run and
 * supply the reply's value. A scripted failure therefore leaves the stored snapshots untouched.
 * The mutex is never held across a co_await.
 */
#include "platform/device/SavedGamesStandIn.h"

#include "platform/device/StandInClock.h"
#include "platform/runtime/TaskUtilities.h"

namespace platform {

std::string_view SavedGameRequestStatusName(SavedGameRequestStatus status) {
    switch (status) {
        case SavedGameRequestStatus::Success: return "Success";
        case SavedGameRequestStatus::TimeoutError: return "TimeoutError";
        case SavedGameRequestStatus::InternalError: return "InternalError";
        case SavedGameRequestStatus::AuthenticationError: return "AuthenticationError";
        case SavedGameRequestStatus::BadInputError: return "BadInputError";
    }
    // Reached only by a value outside the enum. Without a default case, the compiler can warn when
    // a new enumerator is not handled.
    return "Unknown";
}

std::string_view SavedGameDataSourceName(SavedGameDataSource source) {
    return source == SavedGameDataSource::ReadCacheOrNetwork ? "ReadCacheOrNetwork" : "ReadNetworkOnly";
}

std::string_view ConflictResolutionStrategyName(ConflictResolutionStrategy strategy) {
    switch (strategy) {
        case ConflictResolutionStrategy::UseManual: return "UseManual";
        case ConflictResolutionStrategy::UseLongestPlaytime: return "UseLongestPlaytime";
        case ConflictResolutionStrategy::UseOriginal: return "UseOriginal";
        case ConflictResolutionStrategy::UseUnmerged: return "UseUnmerged";
    }
    return "Unknown";
}

std::string SnapshotMetadataUpdate::ToString() const {
    // With Description "Day 3" and no time this gives "Description: Day 3, PlayedTime: none". A
    // description set to an empty string counts as set and prints as nothing, not as "none".
    return "Description: " + (Description ? *Description : std::string("none")) +
           ", PlayedTime: " + (PlayedTime ? PlayedTime->ToString() : std::string("none"));
}

SavedGamesStandIn::SavedGamesStandIn() = default;

SavedGamesStandIn::SavedGamesStandIn(std::filesystem::path folder) : folder_(SnapshotFolder(std::move(folder))) {}

void SavedGamesStandIn::SetStatus(Operation operation, SavedGameRequestStatus status) {
    std::lock_guard lock(mutex_);
    statuses_[operation] = status;
}

void SavedGamesStandIn::Hold() {
    std::lock_guard lock(mutex_);
    // A second Hold keeps the existing source. Replacing it would strand the calls already waiting
    // on the first one, as Release completes only the current source.
    if (!hold_) hold_.emplace();
}

void SavedGamesStandIn::Release() {
    std::optional<TaskCompletionSource<void>> hold;
    {
        std::lock_guard lock(mutex_);
        // The source is taken out under the lock but completed after it. A call resumed inside
        // TrySetResult would lock the same non-recursive mutex in Begin and deadlock.
        hold.swap(hold_);
    }
    if (hold) hold->TrySetResult();
}

std::vector<std::string> SavedGamesStandIn::Calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

DateTime SavedGamesStandIn::Now() const { return utcNow_ ? utcNow_() : DateTime::UtcNow(); }

Task<SavedGameRequestStatus> SavedGamesStandIn::Begin(Operation operation, std::string call) {
    auto self = shared_from_this();  // the stand-in outlives the calls it answers
    std::optional<Task<void>> held;
    {
        std::lock_guard lock(mutex_);
        calls_.push_back(std::move(call));
        ++pending_;
        // The hold is picked up when the call begins, so a Hold that starts during the latency
        // does not stop this call.
        if (hold_) held = hold_->GetTask();
    }
    co_await StandInLatency(latencyMs_);
    if (held) co_await *held;
    std::lock_guard lock(mutex_);
    --pending_;
    // The script is read after the waits, so a SetStatus made while the call was held still
    // decides its answer.
    auto it = statuses_.find(operation);
    co_return it == statuses_.end() ? SavedGameRequestStatus::Success : it->second;
}

template <class T>
void SavedGamesStandIn::Answer(Operation operation, std::string call, Callback<T> callback,
                               std::function<std::optional<T>()> value) {
    // The lambda captures nothing and takes everything as parameters. A coroutine copies its
    // parameters into its frame, while captures would stay in the lambda object, which is gone
    // once Answer returns.
    auto answer = [](std::shared_ptr<SavedGamesStandIn> self, Operation kind, std::string logged, Callback<T> reply,
                     std::function<std::optional<T>()> make) -> Task<void> {
        SavedGameRequestStatus status = co_await self->Begin(kind, std::move(logged));
        std::optional<T> answered;
        // Runs without the lock, because the work functions lock the mutex themselves. Their raw
        // this stays valid because self lives in the coroutine's frame.
        if (status == SavedGameRequestStatus::Success) answered = make();
        // An empty result means the work failed, so a scripted Success turns into InternalError.
        // The reply then gets a default-made value, as with any other failure.
        if (status == SavedGameRequestStatus::Success && !answered) status = SavedGameRequestStatus::InternalError;
        reply(status, answered ? std::move(*answered) : T{});
    };
    FireAndForget(answer(shared_from_this(), operation, std::move(call), std::move(callback), std::move(value)),
                  "SavedGamesStandIn");
}

std::optional<SnapshotMetadata> SavedGamesStandIn::FindSnapshot(const std::string& fileName) const {
    if (folder_) return folder_->Find(fileName);
    std::lock_guard lock(mutex_);
    auto it = memory_.find(fileName);
    if (it == memory_.end()) return std::nullopt;
    return it->second.metadata;
}

void SavedGamesStandIn::FetchAllSavedGames(SavedGameDataSource, Callback<std::vector<SnapshotMetadata>> callback) {
    Answer<std::vector<SnapshotMetadata>>(Operation::Fetch, "Fetch", std::move(callback), [this] {
        if (folder_) return folder_->List();
        std::lock_guard lock(mutex_);
        std::vector<SnapshotMetadata> list;
        // A std::map iterates in key order, so the in-memory list comes sorted by file name.
        for (const auto& [name, stored] : memory_) list.push_back(stored.metadata);
        return list;
    });
}

void SavedGamesStandIn::OpenWithAutomaticConflictResolution(const std::string& fileName, SavedGameDataSource,
                                                            ConflictResolutionStrategy,
                                                            Callback<SnapshotMetadata> callback) {
    Answer<SnapshotMetadata>(Operation::Open, "Open " + fileName, std::move(callback), [this, fileName] {
        if (auto found = FindSnapshot(fileName)) return *found;
        // Nothing is stored here: a new name that is opened but not committed does not appear in a
        // later fetch.
        return SnapshotMetadata{fileName, "", TimeSpan(), Now()};
    });
}

void SavedGamesStandIn::ReadBinaryData(const SnapshotMetadata& metadata, Callback<std::vector<std::byte>> callback) {
    // The name is copied because the caller's metadata may be gone by the time the work runs.
    const std::string fileName = metadata.FileName;
    Answer<std::vector<std::byte>>(Operation::Read, "Read " + fileName, std::move(callback), [this, fileName] {
        // An unknown name answers Success with no bytes, just like a new snapshot that was never
        // committed.
        if (folder_) return folder_->Read(fileName).value_or(std::vector<std::byte>{});
        std::lock_guard lock(mutex_);
        auto it = memory_.find(fileName);
        return it == memory_.end() ? std::vector<std::byte>{} : it->second.bytes;
    });
}

void SavedGamesStandIn::CommitUpdate(const SnapshotMetadata& metadata, const SnapshotMetadataUpdate& update,
                                     std::vector<std::byte> bytes, Callback<SnapshotMetadata> callback) {
    // Fields the update leaves unset keep the values of the metadata passed in: ten minutes played
    // stays ten minutes under an empty update.
    SnapshotMetadata committed = metadata;
    if (update.Description) committed.Description = *update.Description;
    if (update.PlayedTime) committed.TotalTimePlayed = *update.PlayedTime;
    // Held through a shared pointer, so copying the std::function that carries the work does not
    // copy the bytes.
    auto shared = std::make_shared<std::vector<std::byte>>(std::move(bytes));
    auto write = [this, committed, shared]() mutable -> std::optional<SnapshotMetadata> {
        // Stamped when the write runs, after latency and hold, not when the commit was asked for.
        // Changing the captured copy is why the lambda is mutable.
        committed.LastModifiedTimestamp = Now();
        if (folder_) {
            if (!folder_->Write(committed, *shared)) return std::nullopt;  // a disk error answers InternalError
        } else {
            std::lock_guard lock(mutex_);
            memory_[committed.FileName] = Stored{committed, *shared};
        }
        return committed;
    };
    Answer<SnapshotMetadata>(Operation::Commit, "Commit " + metadata.FileName, std::move(callback), write);
}

void SavedGamesStandIn::Delete(const SnapshotMetadata& metadata) {
    const std::string fileName = metadata.FileName;
    // The client's Delete has no callback, so the reply does nothing and the bool only fills the
    // template's value. Going through Answer still gives deletes the log entry, the waits and the
    // scripted status.
    Answer<bool>(Operation::Delete, "Delete " + fileName, [](SavedGameRequestStatus, bool) {}, [this, fileName] {
        if (folder_) {
            folder_->Remove(fileName);
        } else {
            std::lock_guard lock(mutex_);
            memory_.erase(fileName);
        }
        return true;
    });
}

}  // namespace platform
