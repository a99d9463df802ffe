#pragma once
// The behaviour the analytics service holds: hands every call to its back
// ends, in list order, each on its own. A back end that throws is logged
// ("[CompositeAnalyticsBehaviour] <back end>.<call> failed: <error>") and the
// later ones still get the call; one whose Initialize throws or fails is left
// out for the rest of the run, and the later ones still start.
//
// Owns its back ends; the list is fixed when it is made. Main thread only.

#include <memory>
#include <string_view>
#include <vector>

#include "services/analytics/AnalyticsBehaviourBase.h"

namespace services {

class CompositeAnalyticsBehaviour : public IAnalyticsBehaviour {
public:
    static constexpr std::string_view kTag = "[CompositeAnalyticsBehaviour]";

    explicit CompositeAnalyticsBehaviour(std::vector<std::unique_ptr<AnalyticsBehaviourBase>> behaviours);
    ~CompositeAnalyticsBehaviour() override { *alive_ = false; }

    using IAnalyticsBehaviour::SetUserProperty;

    // The back ends still taking part, in order.
    std::vector<AnalyticsBehaviourBase*> Behaviours() const;

    platform::Task<void> Initialize(ServicesManager* servicesManager) override;
    void PushEvent(const std::string& name) override;
    void PushEvent(const std::string& name, const std::string& paramName, const std::string& paramValue) override;
    void PushEvent(const std::string& name, std::span<const AnalyticsParam> parameters) override;
    void PushEvent(const std::string& name, const std::vector<AnalyticsParam>& analyticsParams) override;
    void LevelUp(std::int32_t level, const CurrencyBalances& currencies) override;
    void CurrentLevel(std::int32_t level) override;
    void VirtualPurchase(const std::string& productId, const std::string& purchaseType, std::int32_t purchaseAmount,
                         std::int32_t purchasePrice, const std::string& purchaseCurrency) override;
    void VirtualPurchase(const std::string& productId, const std::string& purchaseType, std::int32_t purchaseAmount,
                         const CurrencyPrices& resources) override;
    void RealPayment(const std::string& paymentId, float inAppPrice, const std::string& inAppName,
                     const std::string& inAppCurrencyISOCode) override;
    void TutorialStep(std::int32_t step) override;
    void CurrencyAccrual(std::int32_t amount, const std::string& name, CurrencyChangeType changeType,
                         const std::string& source) override;
    void SetUserProperty(const std::string& key, const std::string& value) override;
    void SetUserProperty(const std::string& key, bool value) override;
    void SetUserProperty(const std::string& key, bool value, const PropertyUpdateCheck<bool>& checkUpdateMethodFunc,
                         const SetAction& onSetAction) override;

private:
    struct Member {
        std::unique_ptr<AnalyticsBehaviourBase> behaviour;
        bool leftOut = false;
    };
    template <class F>
    void ForEach(std::string_view call, F&& call_each);

    std::vector<Member> behaviours_;
    // Cleared when the composite goes, so an Initialize still awaiting a back end stops there.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace services
