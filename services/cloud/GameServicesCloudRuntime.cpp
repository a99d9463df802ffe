/*
 * Wraps the callback calls of the platform's saved-games client in coroutines that return a
 * SavedGamesAnswer. Fetch, open, read and commit follow one path: take the lock of their kind, log
 * the request, find the client, pass it a callback made by Answered, wait, then move status and
 * value into the answer and log it. A text in Error means that the client was not reached, while
 * Status carries what the client replied. Delete has no callback and returns without waiting.
 */
#include "services/cloud/GameServicesCloudRuntime.h"

#include <utility>

#include "platform/device/GameServicesPlatform.h"
#include "platform/runtime/Log.h"
#include "services/cloud/CallbackWait.h"
#include "services/cloud/SnapshotNaming.h"

namespace services {

namespace {

using platform::SavedGameRequestStatus;
using platform::SnapshotMetadata;

// The client, or the adapter's error when there is none to reach.
platform::ISavedGamesClient* Client(std::string& error) {
    // The two lookups are kept apart so that the caller can tell the reasons: no platform instance
    // gives kNotActivated, an instance without a saved-games client gives kNotAuthenticated. On
    // success error is left untouched, which callers rely on to return an empty Error.
    auto* game = platform::GameServicesPlatform::Instance();
    if (!game) {
        error = GameServicesCloudRuntime::kNotActivated;
        return nullptr;
    }
    auto* client = game->SavedGames();
    if (!client) error = GameServicesCloudRuntime::kNotAuthenticated;
    return client;
}

std::string Tag() { return std::string(GameServicesCloudRuntime::kTag); }

void LogAnswer(const std::string& operation, SavedGameRequestStatus status, const std::string& detail) {
    platform::Log::Info(Tag() + " " + operation + " " + std::string(platform::SavedGameRequestStatusName(status)) +
                        " " + detail);
}

// Joins the two callback arguments into one value, because the wait is completed with a single
// object.
template <class T>
struct Pending {
    SavedGameRequestStatus status;
    T value;
};

// Completes with what the client's callback hands over (see CallbackWait.h).
template <class T>
std::pair<platform::ISavedGamesClient::Callback<T>, platform::Task<Pending<T>>> Answered() {
    auto [reply, task] = detail::AwaitCallback<Pending<T>>();
    // The reply moves into the callback, so the callback handed to the client is what keeps the
    // wait open. A copy left here would hide that the client had dropped it.
    platform::ISavedGamesClient::Callback<T> callback = [reply = std::move(reply)](SavedGameRequestStatus status,
                                                                                   T value) {
        reply(Pending<T>{status, std::move(value)});
    };
    return {std::move(callback), std::move(task)};
}

} // namespace

platform::Task<SavedGamesAnswer<std::vector<SnapshotMetadata>>> GameServicesCloudRuntime::FetchAllSavedGames(
    platform::SavedGameDataSource) {
    // Holds the adapter until the coroutine ends. It requires that a shared_ptr owns this object;
    // otherwise shared_from_this throws.
    auto self = shared_from_this();
    // The lock is held across the wait until the answer is logged, so a second fetch starts its
    // request only after this one has finished. The guard also covers the early return below.
    auto guard = co_await fetchLock_.Lock();
    platform::Log::Info(Tag() + " FetchAllSavedGames");
    SavedGamesAnswer<std::vector<SnapshotMetadata>> answer;
    auto* client = Client(answer.Error);
    if (!client) co_return answer;
    auto [callback, task] = Answered<std::vector<SnapshotMetadata>>();
    // Passes the callback on and leaves the local one empty, so this suspended frame does not hold
    // on to the reply itself. The open, read and commit calls do the same.
    client->FetchAllSavedGames(platform::SavedGameDataSource::ReadCacheOrNetwork, std::exchange(callback, {}));
    auto result = co_await task;
    answer.Status = result.status;
    answer.Value = std::move(result.value);
    std::string lines;
    // Puts a line break before every entry but the first: two snapshots give two lines, and an
    // empty list gives an empty text.
    for (const auto& metadata : answer.Value) lines += (lines.empty() ? "" : "\n") + SnapshotNaming::LogLine(metadata);
    LogAnswer("FetchAllSavedGames", answer.Status, lines);
    co_return answer;
}

platform::Task<SavedGamesAnswer<SnapshotMetadata>> GameServicesCloudRuntime::OpenWithAutomaticConflictResolution(
    std::string fileName, platform::SavedGameDataSource source, platform::ConflictResolutionStrategy strategy) {
    auto self = shared_from_this();
    // Opens have a lock of their own, so an open may run while a fetch, read or commit waits, but
    // a second open queues here whatever its file name.
    auto guard = co_await openLock_.Lock();
    platform::Log::Info(Tag() + " OpenWithAutomaticConflictResolution " + fileName + " " +
                        std::string(platform::SavedGameDataSourceName(source)) + " " +
                        std::string(platform::ConflictResolutionStrategyName(strategy)));
    SavedGamesAnswer<SnapshotMetadata> answer;
    auto* client = Client(answer.Error);
    if (!client) co_return answer;
    auto [callback, task] = Answered<SnapshotMetadata>();
    client->OpenWithAutomaticConflictResolution(fileName, source, strategy, std::exchange(callback, {}));
    auto result = co_await task;
    answer.Status = result.status;
    answer.Value = std::move(result.value);
    // Logged for failed requests too, with whatever metadata the client passed along with the
    // status.
    LogAnswer("OpenWithAutomaticConflictResolution", answer.Status, SnapshotNaming::LogLine(answer.Value));
    co_return answer;
}

platform::Task<SavedGamesAnswer<std::vector<std::byte>>> GameServicesCloudRuntime::ReadBinaryData(
    SnapshotMetadata metadata) {
    auto self = shared_from_this();
    auto guard = co_await readLock_.Lock();
    platform::Log::Info(Tag() + " ReadBinaryData " + metadata.FileName);
    SavedGamesAnswer<std::vector<std::byte>> answer;
    auto* client = Client(answer.Error);
    if (!client) co_return answer;
    auto [callback, task] = Answered<std::vector<std::byte>>();
    client->ReadBinaryData(metadata, std::exchange(callback, {}));
    auto result = co_await task;
    answer.Status = result.status;
    answer.Value = std::move(result.value);
    // Logs only the number of bytes, not the content of the save.
    LogAnswer("ReadBinaryData", answer.Status, std::to_string(answer.Value.size()));
    co_return answer;
}

platform::Task<SavedGamesAnswer<SnapshotMetadata>> GameServicesCloudRuntime::CommitUpdate(
    SnapshotMetadata metadata, platform::SnapshotMetadataUpdate update, std::vector<std::byte> bytes) {
    auto self = shared_from_this();
    auto guard = co_await commitLock_.Lock();
    platform::Log::Info(Tag() + " CommitUpdate " + metadata.FileName + " " + update.ToString());
    SavedGamesAnswer<SnapshotMetadata> answer;
    auto* client = Client(answer.Error);
    if (!client) co_return answer;
    auto [callback, task] = Answered<SnapshotMetadata>();
    // The bytes are moved to avoid copying the whole save, so they must not be used after this
    // call. The metadata stays usable here.
    client->CommitUpdate(metadata, update, std::move(bytes), std::exchange(callback, {}));
    auto result = co_await task;
    answer.Status = result.status;
    answer.Value = std::move(result.value);
    LogAnswer("CommitUpdate", answer.Status, answer.Value.FileName);
    co_return answer;
}

// Takes no lock and never suspends, so it needs neither a guard nor a reference to itself.
platform::Task<SavedGamesAnswer<bool>> GameServicesCloudRuntime::Delete(SnapshotMetadata metadata) {
    platform::Log::Info(Tag() + " Delete " + metadata.FileName);
    SavedGamesAnswer<bool> answer;
    auto* client = Client(answer.Error);
    if (!client) co_return answer;
    client->Delete(metadata);
    // The client reports nothing back here, so Success means that the request was handed over, not
    // that the removal was confirmed.
    answer.Status = SavedGameRequestStatus::Success;
    answer.Value = true;
    co_return answer;
}

} // namespace services
