#pragma once
// The ads behaviour that shows nothing: every request raises OnRequest (2 s to
// show), waits two seconds of the ads clock, raises OnRequestFinished and
// finishes as (id, Finished, Internal). It lets the game run where no ad SDK
// is present, and is the manager's last resort when no behaviour is
// configured or resolvable.

#include <memory>

#include "services/ads/AdsClock.h"
#include "services/ads/IAdvertisementBehaviour.h"

namespace services {

class DummyAdvertiseBehaviour : public IAdvertisementBehaviour {
public:
    static constexpr std::string_view kTypeName = "Services.Advertisements.DummyAdvertiseBehaviour";
    static constexpr float kShowSeconds = 2.0f;

    DummyAdvertiseBehaviour() = default;
    ~DummyAdvertiseBehaviour() override;
    DummyAdvertiseBehaviour(const DummyAdvertiseBehaviour&) = delete;
    DummyAdvertiseBehaviour& operator=(const DummyAdvertiseBehaviour&) = delete;

    // The clock the two seconds run on; the engine's unless set. It must outlive
    // the behaviour's requests.
    void SetClock(AdsClock* clock) { clock_ = clock; }

    AdRequestEvent& OnRequest() override { return onRequest_; }
    AdRequestFinishedEvent& OnRequestFinished() override { return onRequestFinished_; }
    AdFailedEvent& OnFailed() override { return onFailed_; }
    AdLoadedChangeEvent& OnLoadedChange() override { return onLoadedChange_; }
    AdRevenueEvent& OnRevenue() override { return onRevenue_; }

    std::string Link() const override { return {}; }
    bool IsEnoughSettings(const ServiceSettings&, std::vector<SettingsError>&) override { return true; }
    void Inject(ServicesManager&, const ServiceSettings&) override {}
    platform::Task<bool> Initialize() override { return platform::Task<bool>::FromResult(true); }
    platform::Task<AdRequestOutcome> Request(const AdPlacement& placement) override;
    // Succeeds at once as (id, Finished, Internal).
    platform::Task<AdRequestOutcome> Cancel(const AdPlacement& placement) override;
    bool IsLoaded(const AdPlacement&) override { return false; }
    void SetPermissionState(const std::string&, bool) override {}
    void PreloadPlacements(std::span<const AdPlacement* const>) override {}
    void PreloadPlacement(const AdPlacement&) override {}
    std::string_view TypeName() const override { return kTypeName; }

private:
    AdsClock* clock_ = nullptr;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    AdRequestEvent onRequest_{platform::EventErrorPolicy::LogAndContinue};
    AdRequestFinishedEvent onRequestFinished_{platform::EventErrorPolicy::LogAndContinue};
    AdFailedEvent onFailed_{platform::EventErrorPolicy::LogAndContinue};
    AdLoadedChangeEvent onLoadedChange_{platform::EventErrorPolicy::LogAndContinue};
    AdRevenueEvent onRevenue_{platform::EventErrorPolicy::LogAndContinue};
};

} // namespace services
