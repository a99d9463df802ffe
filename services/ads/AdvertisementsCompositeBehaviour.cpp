/*
 * Starts two ads behaviours one after the other, makes one the target and sends requests, cancels
 * and loaded queries to it, while settings checks and permissions go to both. Two records keep a
 * switch consistent: pending_ lists the requests still awaiting a result, so SetTarget can cancel
 * those of the old target, and openForwarded_ counts the starts passed on without a finish. Until
 * a ready behaviour has been chosen, Request and Cancel fail at once. Code resuming after an await
 * tests the shared alive flag before it touches members.
 */
#include "services/ads/AdvertisementsCompositeBehaviour.h"

#include <algorithm>

#include "platform/runtime/TaskUtilities.h"

namespace services {

namespace {

AdRequestOutcome Failure(std::string_view error) { return AdRequestOutcome(false, AdRequestResult(), std::string(error)); }

} // namespace

// Either behaviour may be null. No target is chosen here, so until then IsLoaded answers false.
AdvertisementsCompositeBehaviour::AdvertisementsCompositeBehaviour(CompositeBehaviourIndex defaultIndex,
                                                                   std::unique_ptr<IAdvertisementBehaviour> behaviour1,
                                                                   std::unique_ptr<IAdvertisementBehaviour> behaviour2)
    : defaultIndex_(defaultIndex), behaviour1_(std::move(behaviour1)), behaviour2_(std::move(behaviour2)) {}

// Suspended coroutines hold their own copy of the alive_ pointer, so the flag outlives the
// composite and tells them not to touch it.
AdvertisementsCompositeBehaviour::~AdvertisementsCompositeBehaviour() {
    *alive_ = false;
    StopForwarding();
}

IAdvertisementBehaviour* AdvertisementsCompositeBehaviour::Choose(CompositeBehaviourIndex index) const {
    // Readiness counts as much as the flag: Behaviour1 alone, with behaviour 1 not ready, gives
    // null even when behaviour 2 is ready. SetTarget has a fallback for that, Initialize has none.
    if (HasFlag(index, CompositeBehaviourIndex::Behaviour1) && behaviour1_ && behaviour1Ready_) return behaviour1_.get();
    if (HasFlag(index, CompositeBehaviourIndex::Behaviour2) && behaviour2_ && behaviour2Ready_) return behaviour2_.get();
    return nullptr;
}

void AdvertisementsCompositeBehaviour::Forward(IAdvertisementBehaviour* target) {
    // The old connections go first, so events of two behaviours are never passed on together; a
    // null target leaves none.
    StopForwarding();
    if (!target) return;
    forwarding_.push_back(target->OnRequest().Connect([this](const AdShowTiming& timing) {
        // Counted before the listeners run, so one that calls SetTarget from inside OnRequest
        // still gets the finish of this request.
        ++openForwarded_;
        onRequest_.Invoke(timing);
    }));
    forwarding_.push_back(target->OnRequestFinished().Connect([this] {
        // A finish of a request whose start was heard before an earlier switch
        // was already told by that switch.
        if (openForwarded_ == 0) return;
        --openForwarded_;
        onRequestFinished_.Invoke();
    }));
    forwarding_.push_back(target->OnFailed().Connect([this](const AdRequestResult& result) { onFailed_.Invoke(result); }));
    forwarding_.push_back(target->OnLoadedChange().Connect(
        [this](const AdPlacement& placement, bool isLoaded) { onLoadedChange_.Invoke(placement, isLoaded); }));
    forwarding_.push_back(target->OnRevenue().Connect([this](const AdRevenueData& data) { onRevenue_.Invoke(data); }));
}

void AdvertisementsCompositeBehaviour::StopForwarding() {
    for (auto& connection : forwarding_) connection.Disconnect();
    forwarding_.clear();
}

void AdvertisementsCompositeBehaviour::ErasePending(std::uint64_t id) {
    // Matching by id removes one request even when a placement is pending twice, and does nothing
    // when SetTarget has already dropped the entry.
    std::erase_if(pending_, [id](const PendingAdRequest& entry) { return entry.id == id; });
}

bool AdvertisementsCompositeBehaviour::IsEnoughSettings(const ServiceSettings& serviceSettings,
                                                        std::vector<SettingsError>& errors) {
    // Two separate calls, because joining them directly with && would skip the second after a
    // first failure and lose its errors.
    const bool first = behaviour1_ ? behaviour1_->IsEnoughSettings(serviceSettings, errors) : true;
    const bool second = behaviour2_ ? behaviour2_->IsEnoughSettings(serviceSettings, errors) : true;
    return first && second;
}

void AdvertisementsCompositeBehaviour::Inject(ServicesManager& servicesManager, const ServiceSettings& serviceSettings) {
    if (behaviour1_) behaviour1_->Inject(servicesManager, serviceSettings);
    if (behaviour2_) behaviour2_->Inject(servicesManager, serviceSettings);
}

platform::Task<bool> AdvertisementsCompositeBehaviour::Initialize() {
    // The composite may be destroyed while an await is suspended; this local copy stays readable
    // then.
    const auto alive = alive_;
    behaviour1Ready_ = false;
    behaviour2Ready_ = false;
    if (behaviour1_) {
        const bool ready = co_await behaviour1_->Initialize();
        if (!*alive) co_return false;
        behaviour1Ready_ = ready;
    }
    if (behaviour2_) {
        const bool ready = co_await behaviour2_->Initialize();
        if (!*alive) co_return false;
        behaviour2Ready_ = ready;
    }
    currentIndex_ = defaultIndex_;
    target_ = Choose(currentIndex_);
    openForwarded_ = 0;
    Forward(target_);
    co_return target_ != nullptr;
}

void AdvertisementsCompositeBehaviour::SetTarget(CompositeBehaviourIndex compositeBehavioursIndices) {
    currentIndex_ = compositeBehavioursIndices;
    if (target_) {
        // The entries are copied out and erased before any Cancel runs, since a request that ends
        // during Cancel erases from pending_ itself and would upset a loop over it.
        std::vector<PendingAdRequest> cancelled;
        for (const auto& entry : pending_)
            if (entry.behaviour == target_) cancelled.push_back(entry);
        std::erase_if(pending_, [this](const PendingAdRequest& entry) { return entry.behaviour == target_; });
        // Not awaited: their outcomes (and faults) are of no further use.
        for (const auto& entry : cancelled)
            platform::FireAndForget(entry.behaviour->Cancel(*entry.placement), "Ads[AdvertisementsCompositeBehaviour]");
    }
    IAdvertisementBehaviour* next = Choose(currentIndex_);
    // The index asked for had no ready behaviour, so either will do: Behaviour2 with only
    // behaviour 1 ready ends on behaviour 1, while currentIndex_ keeps Behaviour2.
    if (!next) next = Choose(CompositeBehaviourIndex::Behaviour1 | CompositeBehaviourIndex::Behaviour2);
    // Neither ready: the old target stays, and so does what it forwards.
    if (!next || next == target_) return;
    target_ = next;
    // The old target's finishes are no longer heard: its open requests end here.
    const int open = std::exchange(openForwarded_, 0);
    Forward(target_);
    const auto alive = alive_;
    // Three starts and one finish passed on leave two finishes to send here. The counter is
    // already zero, so a listener that switches again does not send them twice; one that destroys
    // the composite ends the loop.
    for (int i = 0; i < open && *alive; ++i) onRequestFinished_.Invoke();
}

platform::Task<AdRequestOutcome> AdvertisementsCompositeBehaviour::Request(const AdPlacement& placement) {
    if (!target_) co_return Failure(kBehaviourNotFound);
    const auto alive = alive_;
    const std::uint64_t id = nextPendingId_++;
    IAdvertisementBehaviour* target = target_;
    // Recorded before the call, so Cancel and SetTarget can find the request while it runs. Only
    // the placement's address is kept, so the placement must stay alive and in place.
    pending_.push_back(PendingAdRequest{id, &placement, target});
    AdRequestOutcome result = co_await target->Request(placement);
    if (*alive) ErasePending(id);
    co_return result;
}

platform::Task<AdRequestOutcome> AdvertisementsCompositeBehaviour::Cancel(const AdPlacement& placement) {
    if (!target_) co_return Failure(kBehaviourNotFound);
    // Compares addresses, so an equal copy of a placement is not found. With one placement pending
    // as ids 4 and 7, the entry of id 4 is taken and 7 stays listed.
    auto found = std::find_if(pending_.begin(), pending_.end(),
                              [&](const PendingAdRequest& entry) { return entry.placement == &placement; });
    if (found == pending_.end()) co_return Failure(kRequestNotFound);
    // The id is copied because the iterator may be invalid after the await, when other requests
    // have been added or erased.
    const std::uint64_t id = found->id;
    const auto alive = alive_;
    AdRequestOutcome result = co_await target_->Cancel(placement);
    if (*alive) ErasePending(id);
    co_return result;
}

bool AdvertisementsCompositeBehaviour::IsLoaded(const AdPlacement& adPlacement) {
    return target_ ? target_->IsLoaded(adPlacement) : false;
}

void AdvertisementsCompositeBehaviour::SetPermissionState(const std::string& key, bool isAgreement) {
    // Both are told whether ready or not, so a later switch needs no replay of permissions.
    if (behaviour1_) behaviour1_->SetPermissionState(key, isAgreement);
    if (behaviour2_) behaviour2_->SetPermissionState(key, isAgreement);
}

void AdvertisementsCompositeBehaviour::PreloadPlacements(std::span<const AdPlacement* const> preloadPlacements) {
    if (target_) target_->PreloadPlacements(preloadPlacements);
    if (behaviour2_) behaviour2_->PreloadPlacements(preloadPlacements);
}

void AdvertisementsCompositeBehaviour::PreloadPlacement(const AdPlacement& placement) {
    if (target_) target_->PreloadPlacement(placement);
    if (behaviour2_) behaviour2_->PreloadPlacement(placement);
}

} // namespace services
