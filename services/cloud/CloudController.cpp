/*
 * Drives cloud saves for a scene: it lists the snapshots, decides at start-up whether to restore
 * the newest or upload the local state, and puts the old data back when a restore fails part way.
 * Initialize resolves the saved types and sets up the save controller, and only then can a final
 * service state start the single start-up sync. The operations are coroutines that the controller
 * may not outlive, so those that use members after a wait test a liveness token first.
 * FinishOperation cancels the current token and publishes the finished event; FinishGuard calls it
 * for operations that have not.
 */
#include "services/cloud/CloudController.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <sstream>

#include "framework/controllers/ControllersManager.h"
#include "framework/core/ArchitectureCore.h"
#include "framework/events/EventManager.h"
#include "framework/state/StateManager.h"
#include "framework/state/UnreadableText.h"
#include "platform/engine/Time.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TaskUtilities.h"
#include "services/cloud/CloudEvents.h"
#include "services/cloud/CloudSaveController.h"
#include "services/cloud/ICloudRestoreHandler.h"

namespace services {

namespace {

constexpr std::string_view kCloudKeyMark = "CloudKey";

std::string Tagged(std::string_view text) { return std::string(CloudController::Tag) + " " + std::string(text); }

// Empty parts are kept so that positions stay fixed: "a__3" gives "a", "" and "3". Text without
// the separator, empty text included, comes back as one part.
std::vector<std::string> SplitKeepingEmpty(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t cut = text.find(separator, start);
        parts.emplace_back(text.substr(start, cut == std::string_view::npos ? std::string_view::npos : cut - start));
        if (cut == std::string_view::npos) return parts;
        start = cut + 1;
    }
}

// Runs FinishOperation when an operation ends without having finished itself:
// on every return and on an exception alike, unless the controller is gone.
class FinishGuard {
public:
    // Remembers the finish count at entry; the same count at scope exit means nobody called
    // FinishOperation meanwhile. Nested guards therefore share one finish: the inner one raises
    // the count and the outer one sees it.
    FinishGuard(CloudController& owner, std::shared_ptr<std::atomic<bool>> alive)
        : owner_(owner), alive_(std::move(alive)), before_(owner.FinishedCount()) {}
    ~FinishGuard() {
        // The token is tested first, because owner_ dangles once the controller is destroyed.
        if (alive_->load() && owner_.FinishedCount() == before_) owner_.FinishOperation();
    }
    FinishGuard(const FinishGuard&) = delete;
    FinishGuard& operator=(const FinishGuard&) = delete;

private:
    CloudController& owner_;
    std::shared_ptr<std::atomic<bool>> alive_;
    std::uint64_t before_;
};

} // namespace

CloudController::CloudController() = default;
CloudController::~CloudController() = default;

// The model's state manager comes first and the global core's is the fallback. The answer is null
// when neither exists, so callers have to test it.
framework::StateManager* CloudController::States() const {
    if (CloudModel* model = GetModel())
        if (framework::StateManager* states = model->GetStateManager()) return states;
    framework::ArchitectureCore* core = framework::ArchitectureCore::Instance();
    return core ? core->GetStateManager() : nullptr;
}

// Builds the version lookup, checks Key, then listens to the service state. The lookup points into
// Serializers, so changing that container later can leave dangling pointers until this runs again.
void CloudController::InjectHandler() {
    SceneServiceController::InjectHandler();
    serializersByVersion_.clear();
    // Stays 0 when Serializers is empty; versions 1, 3 and 2 end at 3, which Initialize hands to
    // the save controller.
    currentVersion_ = 0;
    for (const CompressedJsonCloudSerializer& serializer : Serializers) {
        serializersByVersion_[serializer.Version()] = &serializer;  // a later one of a version wins
        currentVersion_ = std::max(currentVersion_, serializer.Version());
    }
    // TryParseSnapshot cuts names at '_', so a '_' in the key would shift the parts:
    // "CloudKey_my_game_1.0_3" would put "1.0" where the data version is read, and the snapshot
    // would be refused.
    settingsValid_ = !Key.empty() && Key.find('_') == std::string::npos;
    if (!settingsValid_)
        platform::Log::Error(Tagged("Key '" + Key + "' must be non-empty and hold no '_'; cloud saves are off"), this);
    stateConnection_ = OnChangeState().Connect([this](ServiceState state) { ChangeStateHandler(state); });
    // A state reached before the connection was made would go unnoticed, so the current one goes
    // through the same handler by hand.
    ChangeStateHandler(State());
}

void CloudController::DisposeServiceControllerHandler() {
    SceneServiceController::DisposeServiceControllerHandler();
    stateConnection_.Disconnect();
}

// Turns the CloudTypes references into cloudDataTypes_ and the table of outside names. A reference
// that cannot be resolved is logged and skipped, so the others still sync.
void CloudController::ResolveCloudTypes() {
    cloudDataTypes_.clear();
    framework::StateManager* states = States();
    // Filled from all saved types, not just the listed ones, since the stored-name lookup below
    // and the test resolvers search this table.
    if (states)
        for (const framework::SavedDataType* type : states->DataTypes().All())
            if (!savedTypes_.FindFull(type->Type().fullName)) savedTypes_.Register(type->Type());
    platform::TypeRegistry named;
    for (const TypeReference& reference : CloudTypes) {
        const std::string name = reference.Type() ? reference.Type()->QualifiedName() : reference.StoredName();
        const platform::TypeInfo* wanted = reference.Type();
        // Only the saved data types can be named here.
        if (!wanted && !reference.StoredName().empty()) wanted = savedTypes_.FindQualified(reference.StoredName());
        const framework::SavedDataType* found = nullptr;
        // Types are matched by the address of their type info, not by name.
        if (states && wanted)
            for (const framework::SavedDataType* type : states->DataTypes().All())
                if (&type->Type() == wanted) found = type;
        if (!found) {
            platform::Log::Error(Tagged("Failed handle " + (name.empty() ? std::string("an empty entry") : name) +
                                        ": not a saved data type"),
                                 this);
            continue;
        }
        // Snapshot entries are keyed by outside name, so without one the type could not be told
        // apart in the table or found again by ApplySnapshot.
        if (found->Type().stableName.empty()) {
            platform::Log::Error(Tagged("Failed handle " + name + ": it has no outside name"), this);
            continue;
        }
        cloudDataTypes_.push_back(found);
        if (!named.FindFull(found->Type().fullName)) named.Register(found->Type());
    }
    outsideNames_.LoadFromDomain(named);
    // These resolvers receive pointers to two member tables, so they are bound after both are
    // filled, and the binding is valid only while this controller lives.
    for (RenameResolverEntry& entry : RenameResolvers)
        if (auto* test = dynamic_cast<TestNameResolver*>(entry.Resolver.get())) test->Bind(&savedTypes_, &outsideNames_);
}

// The order matters: types are resolved first, the save controller then gets key, version and type
// list, the sub-snapshots are seeded from stored data, and a service state that came early is
// replayed last.
void CloudController::Initialize() {
    SceneServiceController::Initialize();
    ResolveCloudTypes();
    if (IsAvailable()) {
        SaveController = GetControllersManager() ? GetControllersManager()->Get<CloudSaveController>() : nullptr;
        if (!SaveController) {
            platform::Log::Error(Tagged("Error: Add CloudSaveController"), this);
        } else {
            SaveController->Key = Key;
            SaveController->CurrentVersion = currentVersion_;
            SaveController->CloudTypes = cloudDataTypes_;
            framework::StateManager* states = States();
            for (const framework::SavedDataType* type : cloudDataTypes_) {
                // The try sits inside the loop so that a type that fails costs only its own entry.
                try {
                    framework::ISerializer* serializer = states ? states->GetSerializer(type->Type()) : nullptr;
                    // With nothing stored this is null. The bytes made from null are still kept
                    // under the outside name, but no text is remembered, so the first later save
                    // of that type with data counts as a change.
                    const std::shared_ptr<void> stored = serializer ? serializer->Deserialize(*type) : nullptr;
                    SubSnapshots[outsideNames_.GetName(type->Type())] = SaveController->Serialize(stored.get(), *type);
                    if (stored) storedTexts_[type] = type->Write(stored.get());
                } catch (const std::exception& error) {
                    platform::Log::Exception(error, this);
                    platform::Log::Error(Tagged("Failed handle " + std::string(type->Type().fullName)), this);
                }
            }
        }
    }
    // Set before the replay, or ChangeStateHandler would park the state in pendingState_ again and
    // no sync would start from it.
    initialized_ = true;
    if (pendingState_) {
        const ServiceState state = *pendingState_;
        pendingState_.reset();
        ChangeStateHandler(state);
    }
}

void CloudController::Subscribe() {
    SceneServiceController::Subscribe();
    if (framework::StateManager* states = States())
        serializedConnection_ = states->OnSerialized.Connect(
            [this](const void* data, const framework::SavedDataType& type) { OnSerializedHandler(data, type); });
}

void CloudController::Unsubscribe() {
    serializedConnection_.Disconnect();
    SceneServiceController::Unsubscribe();
}

// Moves the model's last change time when a save really changed something; RunStartupSync compares
// that time with the newest snapshot. A null object has no text to compare, so it counts as a
// change.
void CloudController::OnSerializedHandler(const void* data, const framework::SavedDataType& type) {
    CloudModel* model = GetModel();
    if (!model) return;
    // A save that writes what is already stored changes nothing. The game's
    // start rewrites state it has just loaded; counted as a change, it would
    // make every start newer than the cloud, and the start-up sync would upload
    // this device's older state over a newer snapshot instead of restoring it.
    if (data) {
        std::string text = type.Write(data);
        const auto known = storedTexts_.find(&type);
        if (known != storedTexts_.end() && known->second == text) return;
        storedTexts_[&type] = std::move(text);
    }
    platform::DateTime now = time_ ? TimeService::UtcNow() : platform::DateTime::UtcNow();
    if (now == platform::DateTime::MinValue()) now = platform::DateTime::UtcNow();  // no trusted time yet
    now = now.ToUniversalTime();
    // The clock may read earlier than the times it is compared with: the device
    // clock stands in until the trusted time answers, and the trusted time of
    // another run starts from another answer. A save is still later than the
    // one before it, and later than the snapshot this run wrote or loaded, or
    // the next start would restore that snapshot over it.
    if (now < model->LastChangeTime()) now = model->LastChangeTime();
    // With a snapshot at tick 100 and a clock reading of 100 or less, the change is stamped 101.
    // An equal time would not do, because the start-up sync restores on a tie. The MaxValue test
    // keeps AddTicks from running past the largest date.
    if (LoadedSnapshot && now <= LoadedSnapshot->Save.Time && LoadedSnapshot->Save.Time < platform::DateTime::MaxValue())
        now = LoadedSnapshot->Save.Time.AddTicks(1);
    model->SetLastChangeTime(platform::DateTime::SpecifyKind(now, platform::DateTimeKind::Utc));
}

// Starts the sync on the first final state, Success or Failed, and ignores the states in between.
// Before Initialize has run the state is only stored, to be replayed from there.
void CloudController::ChangeStateHandler(ServiceState state) {
    if (syncStarted_) return;
    if (state != ServiceState::Success && state != ServiceState::Failed) return;
    if (!initialized_) {
        pendingState_ = state;  // the save controller is not set up yet
        return;
    }
    syncStarted_ = true;  // runs once per controller
    stateConnection_.Disconnect();
    // Nothing can be synced in these cases, but the finished event still goes out so that
    // listeners are not left waiting.
    if (state == ServiceState::Failed || !settingsValid_ || !SaveController) {
        FinishOperation();
        return;
    }
    startupSync_ = RunStartupSync();
    platform::FireAndForget(startupSync_, Tag);
}

// Puts a time limit on the start-up sync. The coroutine itself is not stopped: the finish made
// here raises the count, so guards already set up stay quiet, and Load drops a snapshot that
// arrives afterwards.
void CloudController::Update() {
    if (!syncRunning_ || startupTimedOut_ || platform::Time::realtimeSinceStartup() < startupDeadline_) return;
    startupTimedOut_ = true;
    platform::Log::Warning(Tagged("The start-up sync outlived its wait limit; the game goes on without it"), this);
    FinishOperation();
}

platform::Task<void> CloudController::RunStartupSync() {
    auto alive = LivenessToken();
    syncRunning_ = true;
    startupDeadline_ = platform::Time::realtimeSinceStartup() + WaitLimitSeconds;
    // Clears syncRunning_ on every way out, exceptions included. It is declared before the finish
    // guard and so destroyed after it, which means the guard's finished event is published while
    // syncRunning_ is still true.
    struct Running {
        CloudController& owner;
        std::shared_ptr<std::atomic<bool>> alive;
        ~Running() {
            if (alive->load()) owner.syncRunning_ = false;
        }
    } running{*this, alive};
    FinishGuard finish(*this, alive);
    try {
        // Each operation needs a fresh source: FinishOperation cancels the one held here, and a
        // cancelled token makes WaitForSuccess give up on a service that is still starting.
        cancelSource_.emplace();
        const Result fetched = co_await FetchApplicationSaves(AppSnapshots, cancelSource_->Token());
        // The controller may have been destroyed during the wait, so no member is read before this
        // test.
        if (!alive->load()) co_return;
        CloudModel* model = GetModel();
        if (!model) co_return;
        const bool connected = model->State() == CloudConnectionState::Connected;
        if (fetched.IsFailed()) {
            if (connected) model->SetState(CloudConnectionState::NotConnected);
            co_return;
        }
        // Defaults stand where this start could not read a saved value: uploaded
        // they would push the player's last snapshot out, and the change time
        // that decides a restore may be the value that did not read.
        if (framework::UnreadableTextsThisRun() > 0) {
            platform::Log::Warning(Tagged("This start kept unreadable saved data aside; the start-up sync neither "
                                          "uploads nor restores"),
                                   this);
            co_return;
        }
        if (!connected) {
            // With snapshots the choice is the player's, asked by the restore
            // view once the game is in; until then nothing is written.
            if (AppSnapshots.empty()) co_await SaveAsync(false);
            co_return;
        }
        GameSnapshot latest;
        // A snapshot from 10:00 with a last change at 10:05 leads to an upload; with a last change
        // at 10:00 or 9:55 it is restored. No snapshot at all also means an upload.
        if (!TryGetLatestSnapshot(latest) || latest.Save.Time < model->LastChangeTime())
            co_await SaveAsync(false);
        else if (!startupTimedOut_)  // too late to restore under a running game
            co_await Load(latest);
    } catch (const std::exception& error) {
        if (alive->load()) platform::Log::Exception(error, this);
    }
}

// Polls once per yield until the service succeeds, fails, is cancelled or runs out of time; a null
// service counts as failed. The limit is per call, so with 10 seconds the two waits of one fetch
// can take about 20.
platform::Task<bool> CloudController::WaitForSuccess(const IService* service, platform::CancellationToken cancelToken,
                                                     std::shared_ptr<std::atomic<bool>> alive) {
    const double deadline = platform::Time::realtimeSinceStartup() + WaitLimitSeconds;
    for (;;) {
        if (!service || service->State() == ServiceState::Failed) co_return false;
        if (service->State() == ServiceState::Success) co_return true;
        // Tested after the state, so a service that has succeeded by the deadline still counts.
        if (cancelToken.IsCancellationRequested() || platform::Time::realtimeSinceStartup() >= deadline)
            co_return false;
        co_await platform::Yield();
        // Tested before the loop goes round, since the next pass uses the service pointer again.
        if (!alive->load()) co_return false;
    }
}

// Waits for sign-in and then the cloud service, authorizes, and fills the list with the snapshots
// of this key. The list is a reference held across waits, so the caller must keep it alive. A
// failure before the fetch leaves its old content; a failed fetch empties it.
platform::Task<Result> CloudController::FetchApplicationSaves(std::vector<GameSnapshot>& gameSnapshots,
                                                              platform::CancellationToken cancelToken) {
    auto alive = LivenessToken();
    platform::Log::Info(Tagged("FetchApplicationSaves wait"), this);
    // Fetches run one at a time, as two of them could otherwise fill the same list in turns. The
    // guard holds the gate until the coroutine ends.
    platform::AsyncLock::Guard gate = co_await fetchGate_.Lock();
    if (!alive->load()) co_return Result::Failed.WithError("Cloud controller is gone");
    std::ostringstream state;
    state << static_cast<int>(CloudController::State());
    platform::Log::Info(Tagged("FetchApplicationSaves State " + state.str()), this);

    if (!co_await WaitForSuccess(authentication_, cancelToken, alive))
        co_return Result::Failed.WithError("Cant auth while loading");
    if (!alive->load()) co_return Result::Failed.WithError("Cloud controller is gone");
    if (!co_await WaitForSuccess(GetService(), cancelToken, alive))
        co_return Result::Failed.WithError("Cant cloud while scene loading");
    if (!alive->load()) co_return Result::Failed.WithError("Cloud controller is gone");
    const bool authorized = co_await TryAuthorize(*authentication_);
    if (!alive->load()) co_return Result::Failed.WithError("Cloud controller is gone");
    if (!authorized) co_return Result::Failed.WithError("Not authorized");

    try {
        platform::Log::Info(Tagged("FetchApplicationSaves fetch"), this);
        std::vector<CloudSave> saves;
        const Result fetched = co_await GetService()->Fetch(saves);
        // Comes before the list is touched, because the list may be the controller's own
        // AppSnapshots.
        if (!alive->load()) co_return Result::Failed.WithError("Cloud controller is gone");
        platform::Log::Info(Tagged("FetchApplicationSaves fetch " + std::to_string(saves.size())), this);
        gameSnapshots.clear();
        if (fetched.IsFailed()) {
            platform::Log::Warning(Tagged("FetchApplicationSaves fetch failed"), this);
            co_return fetched;
        }
        const std::string key = SaveController ? SaveController->Key : Key;
        for (const CloudSave& save : saves) {
            GameSnapshot snapshot;
            // Names that do not parse and snapshots of another key are left out.
            if (TryParseSnapshot(save, snapshot) && snapshot.Key == key) gameSnapshots.push_back(snapshot);
        }
        co_return fetched;
    } catch (const std::exception& error) {
        if (alive->load()) platform::Log::Exception(error, this);
        gameSnapshots.clear();
        co_return Result::Failed.WithError(error.what());
    }
}

// Connects only when not yet signed in. The answer comes from the state afterwards, not from the
// result of Connect, which is only logged.
platform::Task<bool> CloudController::TryAuthorize(AuthenticationService& auth) {
    if (!auth.IsAuthenticated()) {
        const ValueResult<bool> connected = co_await auth.Connect(SignInInteractivity::CanPromptOnce);
        if (connected.IsFailed())
            platform::Log::Warning("FetchApplicationSaves Auth cancel " + connected.ToString());
    }
    const bool authenticated = auth.IsAuthenticated();
    if (!authenticated) platform::Log::Warning("FetchApplicationSaves !auth.IsAuthorized");
    co_return authenticated;
}

// The fetch result is not passed on: after a failed wait or sign-in the caller gets the list from
// an earlier fetch.
platform::Task<std::vector<GameSnapshot>> CloudController::FetchSaves() {
    if (!IsAvailable()) co_return std::vector<GameSnapshot>{};
    auto alive = LivenessToken();
    cancelSource_.emplace();
    co_await FetchApplicationSaves(AppSnapshots, cancelSource_->Token());
    if (!alive->load()) co_return std::vector<GameSnapshot>{};
    co_return AppSnapshots;
}

// Fills the caller's list and leaves AppSnapshots alone, so LoadLast does not see these snapshots.
// Nothing is read from the controller after the wait, so no token is needed.
platform::Task<void> CloudController::FetchSaves(std::vector<GameSnapshot>& gameSnapshots) {
    if (!IsAvailable()) co_return;
    cancelSource_.emplace();
    co_await FetchApplicationSaves(gameSnapshots, cancelSource_->Token());
}

// Downloads one snapshot, reads it and applies it. The snapshot is taken by value because
// AppSnapshots can be refilled while this is suspended.
platform::Task<bool> CloudController::Load(GameSnapshot gameSnapshot) {
    // One restore at a time: a loaded snapshot blocks further loads until Disconnect clears it.
    if (!IsAvailable() || LoadedSnapshot) co_return false;
    auto alive = LivenessToken();
    FinishGuard finish(*this, alive);
    try {
        ValueResult<CloudSaveData> loaded = co_await GetService()->Load(gameSnapshot.Save);
        if (!alive->load() || loaded.IsFailed()) co_return false;
        if (syncRunning_ && startupTimedOut_) co_return false;  // the game has moved on
        platform::Log::Info(Tagged("Loaded gameSnapshot"), this);
        const auto& bytes = loaded.Data.GetBytes();
        if (!bytes) co_return false;
        // The cast from void relies on the type passed to Deserialize being that of CloudSnapshot;
        // the two must change together.
        const auto payload = std::static_pointer_cast<CloudSnapshot>(
            Deserialize(*bytes, framework::DataTypeOf<CloudSnapshot>(), gameSnapshot.DataVersion));
        if (!payload) co_return false;
        // LoadedSnapshot is set only after this succeeds, so a failed restore can be tried again.
        if (!ApplySnapshot(payload->SubSnapshots, gameSnapshot.DataVersion)) co_return false;
        SubSnapshots = payload->SubSnapshots;
        LoadedSnapshot = gameSnapshot;
        if (framework::EventManager* bus = GetEventManager()) bus->Publish<CloudSnapshotLoadedEvent>();
        FinishOperation();
        co_return true;
    } catch (const std::exception& error) {
        if (alive->load()) platform::Log::Exception(error, this);
        co_return false;
    }
}

// Restores the newest snapshot of the last fetch without fetching again. An empty list returns
// before the guard exists, so no finished event is published then.
platform::Task<bool> CloudController::LoadLast() {
    if (!IsAvailable()) co_return false;
    auto alive = LivenessToken();
    platform::Log::Info(Tagged("LoadLast Count: " + std::to_string(AppSnapshots.size())), this);
    const std::optional<GameSnapshot> latest = GetLatestSnapshot();
    if (!latest) co_return false;
    // Load normally finishes by itself and this guard stays quiet. It acts when Load refuses
    // before making its own guard, as when a snapshot is already loaded.
    FinishGuard finish(*this, alive);
    const bool loaded = co_await Load(*latest);
    if (!alive->load()) co_return false;
    if (loaded && GetModel()) GetModel()->SetState(CloudConnectionState::Connected);
    co_return loaded;
}

// Listeners hear of the disconnect before the service is told, and the guard publishes the
// finished event last, after the model's state has changed.
platform::Task<void> CloudController::Disconnect() {
    if (!IsAvailable()) co_return;
    auto alive = LivenessToken();
    FinishGuard finish(*this, alive);
    if (framework::EventManager* bus = GetEventManager()) bus->Publish<CloudDisconnectedEvent>();
    GetService()->Disconnect();
    if (GetModel()) GetModel()->SetState(CloudConnectionState::NotConnected);
    // A later restore must be able to load again.
    LoadedSnapshot.reset();
    co_return;
}

// Without a save controller the operation ends at once, with the finished event.
platform::Task<bool> CloudController::SaveAsync(bool force) {
    if (!SaveController) {
        FinishOperation();
        co_return false;
    }
    co_return co_await SaveController->SaveAsync(force);
}

// The count goes up before the event is published, so a listener that reads FinishedCount already
// sees this operation as done.
void CloudController::FinishOperation() {
    ++finished_;
    if (cancelSource_) cancelSource_->Cancel();
    if (framework::EventManager* bus = GetEventManager()) bus->Publish<CloudSyncFinishedEvent>();
}

// Reads a save name by position: "CloudKey_main_1.2_7" gives key "main", app version "1.2" and
// data version 7. Text before the mark and parts after the fourth are ignored. On failure the
// output is left blank, not as it was.
bool CloudController::TryParseSnapshot(const CloudSave& cloudSave, GameSnapshot& gameSnapshot) {
    gameSnapshot = GameSnapshot{};
    const std::size_t at = cloudSave.Name.find(kCloudKeyMark);
    if (at == std::string::npos) return false;
    const std::vector<std::string> parts = SplitKeepingEmpty(std::string_view(cloudSave.Name).substr(at), '_');
    if (parts.size() < 4) return false;
    std::int32_t version = 0;
    const std::string& text = parts[3];
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), version);
    // The whole part must be a number that fits 32 bits: "7" passes, while "7b", an empty part and
    // "99999999999" are refused.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        platform::Log::Warning(Tagged("'" + cloudSave.Name + "' has no data version: '" + text + "'"));
        return false;
    }
    gameSnapshot.Key = parts[1];
    gameSnapshot.AppVersion = parts[2];
    gameSnapshot.DataVersion = version;
    gameSnapshot.Save = cloudSave;
    return true;
}

bool CloudController::TryGetLatestSnapshot(GameSnapshot& gameSnapshot) const {
    const std::optional<GameSnapshot> latest = GetLatestSnapshot();
    if (!latest) return false;
    gameSnapshot = *latest;
    return true;
}

// The comparison is strict, so of two snapshots with the same time the earlier in the list wins.
std::optional<GameSnapshot> CloudController::GetLatestSnapshot() const {
    std::optional<GameSnapshot> latest;
    for (const GameSnapshot& snapshot : AppSnapshots)
        if (!latest || latest->Save.Time < snapshot.Save.Time) latest = snapshot;
    return latest;
}

// A version without a registered serializer is read as plain JSON, not refused.
std::shared_ptr<void> CloudController::Deserialize(std::span<const std::byte> bytes,
                                                   const framework::SavedDataType& type, std::int32_t version) const {
    const auto found = serializersByVersion_.find(version);
    if (found != serializersByVersion_.end()) return found->second->Deserialize(bytes, type);
    return ReadPlainJson(bytes, type);
}

// Restores all or nothing, in three steps: read every entry, write them all, then let the handlers
// reload the live state. A failure in the last two steps puts the previous objects back.
bool CloudController::ApplySnapshot(const SubSnapshotTable& subSnapshots, std::int32_t version) {
    framework::StateManager* states = States();
    struct Read {
        const framework::SavedDataType* type;
        std::shared_ptr<void> object;
        framework::ISerializer* serializer;
        std::shared_ptr<void> previous;  // the stored object it replaces
    };
    std::vector<Read> reads;
    for (const auto& [name, bytes] : subSnapshots) {
        const platform::TypeInfo* typeInfo = nullptr;
        // Entries whose name is unknown, whose type is not listed or which have no serializer are
        // skipped without failing the restore.
        if (!outsideNames_.TryGetType(name, typeInfo)) continue;
        const auto listed = std::find_if(cloudDataTypes_.begin(), cloudDataTypes_.end(),
                                         [&](const framework::SavedDataType* t) { return &t->Type() == typeInfo; });
        if (listed == cloudDataTypes_.end()) continue;
        framework::ISerializer* serializer = states ? states->GetSerializer((*listed)->Type()) : nullptr;
        if (!serializer) continue;
        try {
            // Everything is read before anything is written, so one bad entry leaves the stored
            // data untouched.
            reads.push_back({*listed, Deserialize(bytes, **listed, version), serializer, nullptr});
        } catch (const std::exception& error) {
            platform::Log::Exception(error, this);
            platform::Log::Error(Tagged("Snapshot entry " + name + " cannot be read; nothing restored"), this);
            return false;
        }
        try {
            reads.back().previous = serializer->Deserialize(**listed);
        } catch (const std::exception& error) {
            // An unreadable local object is replaced all the same; there is nothing to put back.
            platform::Log::Exception(error, this);
        }
    }
    // An empty table, or one with no entry for this game's types, counts as applied, and Load then
    // marks the snapshot as loaded.
    if (reads.empty()) return true;
    std::vector<const framework::SavedDataType*> restored;
    bool applied = true;
    // Declared outside the try so that the roll-back knows how far the writing got.
    std::size_t written = 0;
    try {
        for (; written < reads.size(); ++written) {
            reads[written].serializer->Serialize(reads[written].object.get(), *reads[written].type);
            restored.push_back(reads[written].type);
            // Remembered so that OnSerializedHandler sees no change when the game saves the
            // restored state again.
            storedTexts_[reads[written].type] = reads[written].type->Write(reads[written].object.get());
        }
    } catch (const std::exception& error) {
        platform::Log::Exception(error, this);
        platform::Log::Error(Tagged("Writing the snapshot failed; the stored data is put back"), this);
        applied = false;
    }
    // The live state read from those types (the game's preferences tables and
    // state managers) follows the stored data, or the next save point would
    // write the old local state over the restore.
    const std::vector<ICloudRestoreHandler*> handlers =
        GetControllersManager() ? GetControllersManager()->GetAll<ICloudRestoreHandler>()
                                : std::vector<ICloudRestoreHandler*>{};
    const auto reload = [&](std::span<const framework::SavedDataType* const> types) {
        bool all = true;
        for (ICloudRestoreHandler* handler : handlers) {
            try {
                // The call stands before the && so that each handler runs even after another has
                // failed.
                all = handler->OnStoredDataRestored(types) && all;
            } catch (const std::exception& error) {
                platform::Log::Exception(error, this);
                all = false;
            }
        }
        return all;
    };
    if (applied && !reload(restored)) {
        platform::Log::Error(Tagged("The restored state could not be loaded; the local state is kept"), this);
        applied = false;
    }
    if (applied) return true;
    // Back to the stored data as it was, and the live state with it.
    for (std::size_t i = 0; i < reads.size() && i <= written; ++i) {
        if (!reads[i].previous) continue;
        try {
            reads[i].serializer->Serialize(reads[i].previous.get(), *reads[i].type);
            storedTexts_[reads[i].type] = reads[i].type->Write(reads[i].previous.get());
        } catch (const std::exception& error) {
            platform::Log::Exception(error, this);
        }
    }
    // If the very first write threw, no handler has run, so the live state needs no reload.
    if (!restored.empty()) reload(restored);
    return false;
}

// The loaded snapshot is kept, yet the answer is Success, so a caller cannot tell from the result
// that nothing was deleted.
platform::Task<Result> CloudController::DeleteUnlessLoaded(GameSnapshot gameSnapshot) {
    if (!IsAvailable()) co_return Result::Failed.WithError("No cloud service");
    if (LoadedSnapshot && LoadedSnapshot->Save.Id == gameSnapshot.Save.Id) co_return Result(Result::Success);
    co_return co_await GetService()->Delete(gameSnapshot.Save);
}

// Keeps the newest snapshots of one key: with keep 3 and five snapshots, the two oldest go. It
// works on a copy, since AppSnapshots shrinks in the loop and may be refilled during a wait.
platform::Task<void> CloudController::DeleteOlderSnapshots(std::string key, std::size_t keep) {
    auto alive = LivenessToken();
    std::vector<GameSnapshot> ofKey;
    for (const GameSnapshot& snapshot : AppSnapshots)
        if (snapshot.Key == key) ofKey.push_back(snapshot);
    // The arguments are compared the other way round, which puts the newest first.
    std::stable_sort(ofKey.begin(), ofKey.end(),
                     [](const GameSnapshot& a, const GameSnapshot& b) { return b.Save.Time < a.Save.Time; });
    for (std::size_t i = keep; i < ofKey.size(); ++i) {
        const GameSnapshot& old = ofKey[i];
        // DeleteUnlessLoaded would report Success for this one, and it would be erased from
        // AppSnapshots although the cloud still holds it.
        if (LoadedSnapshot && LoadedSnapshot->Save.Id == old.Save.Id) continue;
        Result deleted;
        try {
            deleted = co_await DeleteUnlessLoaded(old);
        } catch (const std::exception& error) {
            // An exception becomes a failed result, so one failed deletion does not stop the rest.
            deleted = Result::Failed.WithError(error.what());
        }
        if (!alive->load()) co_return;
        if (deleted.IsFailed()) {
            platform::Log::Warning(Tagged("Could not delete " + old.Save.Name + ": " + deleted.Error), this);
            continue;
        }
        // Dropped from the list only after the cloud confirmed the deletion, so a failed one stays
        // listed for a later call.
        std::erase_if(AppSnapshots, [&](const GameSnapshot& s) { return s.Save == old.Save; });
    }
}

void CloudController::LogSaves(const std::vector<CloudSave>& buffer) {
    std::string text = "Cloud Saves " + std::to_string(buffer.size()) + "\n";
    for (const CloudSave& save : buffer) text += save.Name + "-" + save.Time.ToString() + "\n";
    platform::Log::Info(text, this);
}

} // namespace services
