#pragma once
// Two configured ads behaviours, of which one (the target) serves: the one the
// index selects among those that initialised. SetTarget switches at run time
// and cancels the requests still open on the old target.
//
// The composite's own events carry those of the current target: OnRequest,
// OnRequestFinished, OnFailed, OnLoadedChange and OnRevenue are forwarded from
// it, and the forwarding moves with the target. A switch ends every request
// whose OnRequest was passed on from the old target with one OnRequestFinished
// at once (the old target's own finish is no longer heard), so a listener
// always hears exactly one finish per OnRequest. A switch that finds neither
// behaviour ready keeps the old target and its forwarding. Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "services/ads/CompositeBehaviourIndex.h"
#include "services/ads/IAdvertisementBehaviour.h"

namespace services {

class AdvertisementsCompositeBehaviour : public IAdvertisementBehaviour, public ICompositeBehaviour {
public:
    static constexpr std::string_view kTypeName = "Services.Advertisements.AdvertisementsCompositeBehaviour";
    static constexpr std::string_view kBehaviourNotFound = "[AdvertisementsCompositeBehaviour] Behaviour not found";
    static constexpr std::string_view kRequestNotFound = "[AdvertisementsCompositeBehaviour] Request don't exists";

    AdvertisementsCompositeBehaviour() = default;
    AdvertisementsCompositeBehaviour(CompositeBehaviourIndex defaultIndex, std::unique_ptr<IAdvertisementBehaviour> behaviour1,
                                     std::unique_ptr<IAdvertisementBehaviour> behaviour2);
    ~AdvertisementsCompositeBehaviour() override;
    AdvertisementsCompositeBehaviour(const AdvertisementsCompositeBehaviour&) = delete;
    AdvertisementsCompositeBehaviour& operator=(const AdvertisementsCompositeBehaviour&) = delete;

    AdRequestEvent& OnRequest() override { return onRequest_; }
    AdRequestFinishedEvent& OnRequestFinished() override { return onRequestFinished_; }
    AdFailedEvent& OnFailed() override { return onFailed_; }
    AdLoadedChangeEvent& OnLoadedChange() override { return onLoadedChange_; }
    AdRevenueEvent& OnRevenue() override { return onRevenue_; }

    std::string Link() const override { return "NotImplemented"; }
    // Both behaviours are asked (an absent one counts as enough), so both add their errors.
    bool IsEnoughSettings(const ServiceSettings& serviceSettings, std::vector<SettingsError>& errors) override;
    void Inject(ServicesManager& servicesManager, const ServiceSettings& serviceSettings) override;
    // Initialises behaviour 1, then behaviour 2, one after the other; the target
    // is the default index's choice. True when there is a target.
    platform::Task<bool> Initialize() override;
    platform::Task<AdRequestOutcome> Request(const AdPlacement& placement) override;
    platform::Task<AdRequestOutcome> Cancel(const AdPlacement& placement) override;
    // False without a target.
    bool IsLoaded(const AdPlacement& adPlacement) override;
    void SetPermissionState(const std::string& key, bool isAgreement) override;
    void PreloadPlacements(std::span<const AdPlacement* const> preloadPlacements) override;
    void PreloadPlacement(const AdPlacement& placement) override;
    std::string_view TypeName() const override { return kTypeName; }

    void SetTarget(CompositeBehaviourIndex compositeBehavioursIndices) override;

    CompositeBehaviourIndex DefaultIndex() const { return defaultIndex_; }
    CompositeBehaviourIndex CurrentIndex() const { return currentIndex_; }
    IAdvertisementBehaviour* Behaviour1() const { return behaviour1_.get(); }
    IAdvertisementBehaviour* Behaviour2() const { return behaviour2_.get(); }
    IAdvertisementBehaviour* Target() const { return target_; }
    std::size_t PendingCount() const { return pending_.size(); }

private:
    struct PendingAdRequest {
        std::uint64_t id;
        const AdPlacement* placement;
        IAdvertisementBehaviour* behaviour;
    };

    IAdvertisementBehaviour* Choose(CompositeBehaviourIndex index) const;
    void Forward(IAdvertisementBehaviour* target);
    void StopForwarding();
    void ErasePending(std::uint64_t id);

    CompositeBehaviourIndex defaultIndex_ = CompositeBehaviourIndex::None;
    std::unique_ptr<IAdvertisementBehaviour> behaviour1_;
    std::unique_ptr<IAdvertisementBehaviour> behaviour2_;
    CompositeBehaviourIndex currentIndex_ = CompositeBehaviourIndex::None;
    IAdvertisementBehaviour* target_ = nullptr;
    bool behaviour1Ready_ = false;
    bool behaviour2Ready_ = false;
    std::vector<PendingAdRequest> pending_;
    std::uint64_t nextPendingId_ = 0;
    // OnRequests passed on from the current target whose finish has not been.
    int openForwarded_ = 0;
    std::vector<platform::Connection> forwarding_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    AdRequestEvent onRequest_{platform::EventErrorPolicy::LogAndContinue};
    AdRequestFinishedEvent onRequestFinished_{platform::EventErrorPolicy::LogAndContinue};
    AdFailedEvent onFailed_{platform::EventErrorPolicy::LogAndContinue};
    AdLoadedChangeEvent onLoadedChange_{platform::EventErrorPolicy::LogAndContinue};
    AdRevenueEvent onRevenue_{platform::EventErrorPolicy::LogAndContinue};
};

} // namespace services
