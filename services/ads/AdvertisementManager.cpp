/*
 * Runs ad requests by placement id on top of one replaceable behaviour that does the showing, and
 * adds the minimum interval between shows, preloading and a record of load states. Inject comes
 * first: it takes pointers to the placements and intervals inside the settings and settles on a
 * behaviour. Initialize then starts that behaviour, connects to its load changes and publishes
 * this manager as the current instance. Listeners attach directly to the behaviour's events, so a
 * behaviour must be set before they subscribe. Placements are kept and compared by address, so the
 * settings must outlive their use here.
 */
#include "services/ads/AdvertisementManager.h"

#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TaskUtilities.h"
#include "services/ads/AdvertisementsHelper.h"
#include "services/ads/DummyAdvertiseBehaviour.h"
#include "services/core/ServicesManager.h"

namespace services {

namespace {

// Hands out a reference so that Initialize and the destructor can assign the slot. It holds null
// until a manager initializes successfully.
AdvertisementManager*& Instance() {
    static AdvertisementManager* current = nullptr;
    return current;
}

// Adds no separator, which is why the texts passed in begin with a space.
std::string Tagged(std::string_view text) { return std::string(AdvertisementManager::kTag) + std::string(text); }

} // namespace

AdvertisementManager::AdvertisementManager() = default;

// The load connection's handler captures `this`, so it is cut first. The slot is cleared only
// while it still points here: if a second manager has initialized since, destroying this one
// leaves the second in place.
AdvertisementManager::~AdvertisementManager() {
    Dispose();
    if (Instance() == this) Instance() = nullptr;
}

AdvertisementManager* AdvertisementManager::instance() { return Instance(); }

// The connection is cut before the behaviour it came from is replaced; Initialize is what connects
// to the new one. A behaviour set before Inject is kept there in preference to the configured one.
void AdvertisementManager::SetBehaviour(std::unique_ptr<IAdvertisementBehaviour> behaviour) {
    loadedConnection_.Disconnect();
    behaviour_ = std::move(behaviour);
}

std::string_view AdvertisementManager::BehaviourType() const {
    return behaviour_ ? behaviour_->TypeName() : std::string_view();
}

const AdPlacement* AdvertisementManager::Find(std::string_view placementId) const {
    return placements_ ? placements_->TryFind(placementId) : nullptr;
}

// The interval guard compares two readings of this clock, so changing clocks between a show and
// the next request would mix unrelated times.
double AdvertisementManager::Now() const { return (clock_ ? *clock_ : AdsClock::Engine()).RealtimeSinceStartup(); }

// loaded_ keeps the states in the order placements were first seen, and loadedIndex_ maps a
// placement's address to its position there. With A, B and C added in turn, B has index 1, so a
// later change to B finds that entry and rewrites loaded_[1] without moving the others.
void AdvertisementManager::SetLoaded(const AdPlacement& placement, bool isLoaded) {
    auto [it, added] = loadedIndex_.try_emplace(&placement, loaded_.size());
    if (added)
        loaded_.emplace_back(&placement, isLoaded);
    else
        loaded_[it->second].second = isLoaded;
}

void AdvertisementManager::Inject(ServicesManager& servicesManager) {
    const ServiceSettingsCollection* collection = servicesManager.SettingsCollection();
    const ServiceSettings* entry = collection ? collection->Find<AdvertisementManager>() : nullptr;
    const AdsSettings* ads = entry ? entry->GetBehaviour<AdsSettings>() : nullptr;
    // Returns before a behaviour is chosen, so unless one was set by hand, Initialize will end in
    // the Failed state.
    if (!ads) {
        platform::Log::Error(Tagged(" Settings: Placements not found"));
        return;
    }
    placements_ = &ads->Placements();
    const auto* intervals = entry->GetBehaviour<AdsRequestIntervalSettings>();
    intervals_ = intervals ? &intervals->Intervals : nullptr;
    // Placements start as not loaded. The contains test keeps states already recorded if Inject
    // runs again on the same settings.
    for (const AdPlacement& placement : *placements_)
        if (!loadedIndex_.contains(&placement)) SetLoaded(placement, false);

    // The order of preference is a behaviour set beforehand, then the configured one, then
    // ResolveBehaviour, which never leaves the pointer null. The unchecked call to Inject at the
    // end depends on that.
    if (!behaviour_)
        if (const auto* configured = entry->GetBehaviour<AdvertisementBehaviourSettings>())
            behaviour_ = configured->CreateBehaviour();
    if (!behaviour_) ResolveBehaviour();
    serviceSettings_ = entry;
    behaviour_->Inject(servicesManager, *entry);
}

// Prefers the first candidate with an empty Id, then a sole candidate, then the first of several.
// With the Ids "a" and "" the second is chosen; with "a" and "b" the first is, and the log lists
// both names. If there is no candidate, or its Create returns null, the dummy behaviour steps in.
void AdvertisementManager::ResolveBehaviour() {
    platform::Log::Error(Tagged(" Need assign _behaviour. Try resolve."));
    const AdsBehaviourType* chosen = nullptr;
    const auto& candidates = types_.Candidates;
    for (const auto& candidate : candidates)
        if (candidate.Id.empty()) {
            chosen = &candidate;
            break;
        }
    if (!chosen && candidates.size() == 1) chosen = &candidates.front();
    if (!chosen && candidates.size() > 1) {
        chosen = &candidates.front();
        std::string all;
        for (const auto& candidate : candidates) all += (all.empty() ? "" : ",") + candidate.Name;
        platform::Log::Info(platform::Format("{0} Resolved multiple types. Resolve first : {1}, all : {2}", kTag,
                                             chosen->Name, all));
    }
    if (chosen) behaviour_ = chosen->Create();
    if (!behaviour_) {
        platform::Log::Error(Tagged(" Can't resolve type, using DummyAdvertiseBehaviour"));
        behaviour_ = std::make_unique<DummyAdvertiseBehaviour>();
    }
    platform::Log::Info(platform::Format("{0} Resolved type for {1} : {2}", kTag, "_behaviour", behaviour_->TypeName()));
}

platform::Task<bool> AdvertisementManager::Initialize() {
    SetState(ServiceState::Initialization);
    if (!behaviour_) {
        platform::Log::Error(Tagged(" No behaviour: the service was not injected with its settings"));
        SetState(ServiceState::Failed);
        co_return false;
    }
    // The manager can be destroyed while the behaviour initializes. The token is held by the
    // coroutine itself, so it can be read after the await, before any member is touched.
    const auto alive = LivenessToken();
    const bool ready = co_await behaviour_->Initialize();
    if (!alive->load()) co_return false;
    if (!ready) {
        SetState(ServiceState::Failed);
        co_return false;
    }
    // Connected before the preloads below start, so load changes they cause reach the record in
    // loaded_.
    loadedConnection_ = behaviour_->OnLoadedChange().Connect(
        [this](const AdPlacement& placement, bool isLoaded) { OnLoadedChangeHandler(placement, isLoaded); });
    std::vector<const AdPlacement*> preload;
    if (placements_)
        for (const AdPlacement& placement : *placements_)
            if (placement.Preload) preload.push_back(&placement);
    PreloadPlacements(preload);
    SetState(ServiceState::Success);
    // The latest manager to initialize successfully becomes the one instance() returns.
    Instance() = this;
    co_return true;
}

// The behaviour's own check runs before the base class's, and a failure there ends the check. The
// behaviour needs a list to write to, so a local one stands in when the caller passes null; the
// base class still gets the caller's pointer.
bool AdvertisementManager::IsEnoughSettings(const ServiceSettings& serviceSettings, std::vector<SettingsError>* errors) {
    std::vector<SettingsError> local;
    std::vector<SettingsError>& list = errors ? *errors : local;
    if (!behaviour_) return false;
    if (!behaviour_->IsEnoughSettings(serviceSettings, list)) return false;
    return Service::IsEnoughSettings(serviceSettings, errors);
}

// This check also writes state: it points placements_ at the given entry's placements, or sets it
// to null when the entry has none, after which lookups by id find nothing.
bool AdvertisementManager::IsEnoughSettingsHandler(const ServiceSettings& serviceSettings,
                                                   std::vector<SettingsError>& errors) {
    const auto* ads = serviceSettings.GetBehaviour<AdsSettings>();
    placements_ = ads ? &ads->Placements() : nullptr;
    if (!placements_) {
        errors.push_back(SettingsError{"Settings: Placements not found"});
        return false;
    }
    // The entry's ready-made service object when it has one, else the manager it built.
    IService* reference = serviceSettings.ReferenceService();
    // A reference service of another type makes the cast null and is reported as an error. The
    // behaviour is then checked on the manager found here, which need not be this one.
    auto* service = reference ? dynamic_cast<AdvertisementManager*>(reference) : this;
    if (!service) {
        errors.push_back(SettingsError{"service == null"});
        return false;
    }
    if (!service->behaviour_) {
        errors.push_back(SettingsError{"behaviour == null"});
        return false;
    }
    return true;
}

// Stops only the recording of load changes; the behaviour and the current instance stay as they
// are. The destructor calls it too, so it has to tolerate a second run.
void AdvertisementManager::Dispose() { loadedConnection_.Disconnect(); }

void AdvertisementManager::OnLoadedChangeHandler(const AdPlacement& placement, bool isLoaded) {
    platform::Log::Info(platform::Format("{0} LoadedChange {1} {2}", kTag, placement.Id(), isLoaded));
    SetLoaded(placement, isLoaded);
}

// The id is taken by value so that the coroutine owns it across the await. An unknown placement or
// a missing behaviour fails with Internal, and a request that comes too soon is answered without
// calling the behaviour.
platform::Task<AdRequestOutcome> AdvertisementManager::Request(std::string placementId) {
    const AdPlacement* placement = Find(placementId);
    if (!placement)
        co_return AdRequestOutcome(false, AdRequestResult(placementId, AdsResult::Failed, AdsFailedReason::Internal),
                                   std::string(AdvertisementsHelper::kPlacementNotFound) + placementId);
    // A placement not shown yet has no entry and is never held back. With a show recorded at 100 s
    // and an interval of 30, a request at 129 s is refused and one at 130 s goes through, as the
    // comparison is strict.
    if (auto last = lastShowTimes_.find(placement); last != lastShowTimes_.end() && intervals_)
        if (const float* interval = intervals_->TryGetValue(placement->Id()))
            if (Now() < last->second + static_cast<double>(*interval))
                co_return Result::Success.With(
                    AdRequestResult(placementId, AdsResult::Failed, AdsFailedReason::TooOften));
    platform::Log::Info(Tagged(" Request placementId: ") + placementId);
    if (!behaviour_)
        co_return AdRequestOutcome(false, AdRequestResult(placementId, AdsResult::Failed, AdsFailedReason::Internal),
                                   "behaviour == null");
    const auto alive = LivenessToken();
    AdRequestOutcome result = co_await behaviour_->Request(*placement);
    // If the manager is gone, the caller still gets the outcome, but the members used below no
    // longer exist.
    if (!alive->load()) co_return result;
    // Skipped counts as shown, so it starts the interval just as Finished does; a failed request
    // leaves the old time. The time is taken after the await, so the interval runs from the end of
    // the request. The behaviour is tested again because SetBehaviour may have run meanwhile.
    if (!result.IsFailed() && result.Data.Result != AdsResult::Failed) {
        lastShowTimes_[placement] = Now();
        if (placement->LoadAfterStart && behaviour_) behaviour_->PreloadPlacement(*placement);
    }
    co_return result;
}

void AdvertisementManager::RequestAdvertise(std::string placementId,
                                            std::function<void(const AdRequestOutcome&)> callback) {
    // The lambda captures nothing and gets what it needs as parameters, because parameters are
    // kept in the coroutine's frame while captures would die with the lambda object when this
    // method returns. After the await only the callback is used, not the manager.
    auto run = [](AdvertisementManager* manager, std::string id,
                  std::function<void(const AdRequestOutcome&)> done) -> platform::Task<void> {
        AdRequestOutcome result = co_await manager->Request(std::move(id));
        if (done) done(result);
    };
    platform::FireAndForget(run(this, std::move(placementId), std::move(callback)), kTag);
}

// Asks the behaviour rather than reading loaded_, which holds only the changes reported so far. An
// unknown id or a missing behaviour reads as not loaded.
bool AdvertisementManager::IsLoaded(std::string_view placementId) const {
    const AdPlacement* placement = Find(placementId);
    return placement && behaviour_ ? behaviour_->IsLoaded(*placement) : false;
}

// A plain function that hands back the behaviour's own task. It needs no liveness token, since no
// member is used after the behaviour returns.
platform::Task<AdRequestOutcome> AdvertisementManager::Cancel(std::string placementId) {
    const AdPlacement* placement = Find(placementId);
    if (!placement || !behaviour_)
        return platform::Task<AdRequestOutcome>::FromResult(AdRequestOutcome(
            false, AdRequestResult(), std::string(AdvertisementsHelper::kPlacementNotFound) + placementId));
    return behaviour_->Cancel(*placement);
}

// Null entries are skipped, and without a behaviour the call does nothing.
void AdvertisementManager::PreloadPlacements(std::span<const AdPlacement* const> placements) {
    if (!behaviour_) return;
    for (const AdPlacement* placement : placements)
        if (placement) {
            platform::Log::Info(Tagged(" Preload ") + placement->Id());
            behaviour_->PreloadPlacement(*placement);
        }
}

void AdvertisementManager::PreloadPlacement(std::string_view placementId) {
    if (const AdPlacement* placement = Find(placementId); placement && behaviour_) behaviour_->PreloadPlacement(*placement);
}

// The state is not stored here: without a behaviour it is dropped, so call this after Inject or
// SetBehaviour.
void AdvertisementManager::SetPermissionState(const std::string& key, bool isAgreement) {
    if (behaviour_) behaviour_->SetPermissionState(key, isAgreement);
}

// Has an effect only when the behaviour is a composite. dynamic_cast of a null pointer gives null,
// so a missing behaviour needs no test of its own.
void AdvertisementManager::SetTarget(CompositeBehaviourIndex compositeBehavioursIndex) {
    if (auto* composite = dynamic_cast<ICompositeBehaviour*>(behaviour_.get()))
        composite->SetTarget(compositeBehavioursIndex);
}

void AdvertisementManager::ShowAdvertisementDebugger() {
    if (auto* debugger = dynamic_cast<IAdvertisementDebugger*>(behaviour_.get())) debugger->ShowAdvertisementDebugger();
}

// Placements that aren't loaded are reported too, so a new listener gets one call for each
// recorded placement, in the order they were first seen.
void AdvertisementManager::ReplayLoadedStates(const std::function<void(const AdPlacement&, bool)>& handler) const {
    for (const auto& [placement, isLoaded] : loaded_) {
        platform::Log::Info(platform::Format("{0} LoadedChange sub {1} {2}", kTag, placement->Id(), isLoaded));
        handler(*placement, isLoaded);
    }
}

// Goes straight to the behaviour's event, as the other Add and Remove methods do. Without a
// behaviour the handler is not remembered for later.
void AdvertisementManager::AddOnRequest(const RequestHandler& handler) {
    if (behaviour_) behaviour_->OnRequest().Add(handler);
}
void AdvertisementManager::RemoveOnRequest(const RequestHandler& handler) {
    if (behaviour_) behaviour_->OnRequest().Remove(handler);
}
void AdvertisementManager::AddOnRequestFinished(const RequestFinishedHandler& handler) {
    if (behaviour_) behaviour_->OnRequestFinished().Add(handler);
}
void AdvertisementManager::RemoveOnRequestFinished(const RequestFinishedHandler& handler) {
    if (behaviour_) behaviour_->OnRequestFinished().Remove(handler);
}
void AdvertisementManager::AddOnFailed(const FailedHandler& handler) {
    if (behaviour_) behaviour_->OnFailed().Add(handler);
}
void AdvertisementManager::RemoveOnFailed(const FailedHandler& handler) {
    if (behaviour_) behaviour_->OnFailed().Remove(handler);
}
void AdvertisementManager::AddOnRevenue(const RevenueHandler& handler) {
    if (behaviour_) behaviour_->OnRevenue().Add(handler);
}
void AdvertisementManager::RemoveOnRevenue(const RevenueHandler& handler) {
    if (behaviour_) behaviour_->OnRevenue().Remove(handler);
}
// A late listener learns the current states within this call: with A loaded and B not, it gets (A,
// true) and (B, false) before the method returns. IsAlive is tested before each call because the
// handler's owner may go away during the replay.
void AdvertisementManager::AddOnLoadedChange(const LoadedChangeHandler& handler) {
    if (!behaviour_) return;
    behaviour_->OnLoadedChange().Add(handler);
    ReplayLoadedStates([&handler](const AdPlacement& placement, bool isLoaded) {
        if (handler.IsAlive()) handler(placement, isLoaded);
    });
}
void AdvertisementManager::RemoveOnLoadedChange(const LoadedChangeHandler& handler) {
    if (behaviour_) behaviour_->OnLoadedChange().Remove(handler);
}

// Without a behaviour the caller gets an empty connection, and the handler is dropped.
platform::Connection AdvertisementManager::ConnectOnRequest(std::function<void(const AdShowTiming&)> handler) {
    return behaviour_ ? behaviour_->OnRequest().Connect(std::move(handler)) : platform::Connection();
}
platform::Connection AdvertisementManager::ConnectOnRequestFinished(std::function<void()> handler) {
    return behaviour_ ? behaviour_->OnRequestFinished().Connect(std::move(handler)) : platform::Connection();
}
platform::Connection AdvertisementManager::ConnectOnFailed(std::function<void(const AdRequestResult&)> handler) {
    return behaviour_ ? behaviour_->OnFailed().Connect(std::move(handler)) : platform::Connection();
}
platform::Connection AdvertisementManager::ConnectOnRevenue(std::function<void(const AdRevenueData&)> handler) {
    return behaviour_ ? behaviour_->OnRevenue().Connect(std::move(handler)) : platform::Connection();
}
platform::Connection AdvertisementManager::ConnectOnLoadedChange(std::function<void(const AdPlacement&, bool)> handler) {
    if (!behaviour_) return {};
    // The handler is copied here, not moved as in the other Connect methods, because the replay
    // still needs it. Its first calls come before the caller holds the connection.
    platform::Connection connection = behaviour_->OnLoadedChange().Connect(handler);
    ReplayLoadedStates(handler);
    return connection;
}

} // namespace services
