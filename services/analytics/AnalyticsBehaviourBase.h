#pragma once
// The base of every analytics back end. The analytics service makes one of
// each back-end class and keeps those whose Supports answers true.
//
// The purchase forms, RealPayment and TutorialStep do nothing unless a back end
// sends them. The list form of PushEvent is fixed here and hands the list to
// the array form, so event objects reach every back end that sends events.

#include <string_view>

#include "services/analytics/IAnalyticsBehaviour.h"
#include "services/core/IBehaviourSelection.h"

namespace services {

class AnalyticsBehaviourBase : public IAnalyticsBehaviour, public IBehaviourSelection {
public:
    using IAnalyticsBehaviour::PushEvent;
    using IAnalyticsBehaviour::SetUserProperty;
    using IAnalyticsBehaviour::VirtualPurchase;

    // The class name, for logs.
    virtual std::string_view BehaviourName() const = 0;

    void PushEvent(const std::string& name, const std::vector<AnalyticsParam>& analyticsParams) final {
        PushEvent(name, std::span<const AnalyticsParam>(analyticsParams));
    }
    void VirtualPurchase(const std::string&, const std::string&, std::int32_t, std::int32_t, const std::string&) override {}
    void VirtualPurchase(const std::string&, const std::string&, std::int32_t, const CurrencyPrices&) override {}
    void RealPayment(const std::string&, float, const std::string&, const std::string&) override {}
    void TutorialStep(std::int32_t) override {}
};

}  // namespace services
