#pragma once
// What the analytics service asks of an analytics back end: events (by name,
// with one text parameter, or with a list of parameters), levels, virtual and
// real purchases, tutorial steps, currency changes and user properties.
// CompositeAnalyticsBehaviour hands every call to a list of back ends.
//
// Main thread only.

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/runtime/Task.h"
#include "services/analytics/AnalyticsParam.h"

namespace services {

class ServicesManager;

class IAnalyticsBehaviour {
public:
    using SetAction = std::function<void(IAnalyticsBehaviour&)>;

    virtual ~IAnalyticsBehaviour() = default;

    // The services manager may be null (a service not injected yet).
    virtual platform::Task<void> Initialize(ServicesManager* servicesManager) = 0;
    virtual void PushEvent(const std::string& name) = 0;
    virtual void PushEvent(const std::string& name, const std::string& paramName, const std::string& paramValue) = 0;
    virtual void PushEvent(const std::string& name, std::span<const AnalyticsParam> parameters) = 0;
    virtual void PushEvent(const std::string& name, const std::vector<AnalyticsParam>& analyticsParams) = 0;
    virtual void LevelUp(std::int32_t level, const CurrencyBalances& currencies) = 0;
    virtual void CurrentLevel(std::int32_t level) = 0;
    virtual void VirtualPurchase(const std::string& productId, const std::string& purchaseType, std::int32_t purchaseAmount,
                                 std::int32_t purchasePrice, const std::string& purchaseCurrency) = 0;
    virtual void VirtualPurchase(const std::string& productId, const std::string& purchaseType, std::int32_t purchaseAmount,
                                 const CurrencyPrices& resources) = 0;
    virtual void RealPayment(const std::string& paymentId, float inAppPrice, const std::string& inAppName,
                             const std::string& inAppCurrencyISOCode) = 0;
    virtual void TutorialStep(std::int32_t step) = 0;
    virtual void CurrencyAccrual(std::int32_t amount, const std::string& name, CurrencyChangeType changeType,
                                 const std::string& source) = 0;
    virtual void SetUserProperty(const std::string& key, const std::string& value) = 0;
    virtual void SetUserProperty(const std::string& key, bool value) = 0;
    // The back end stores checkUpdateMethodFunc(stored, value) where it keeps the
    // stored value, then calls onSetAction with itself when one is given.
    virtual void SetUserProperty(const std::string& key, bool value, const PropertyUpdateCheck<bool>& checkUpdateMethodFunc,
                                 const SetAction& onSetAction) = 0;

    // A text literal is a text, not a flag.
    void SetUserProperty(const std::string& key, const char* value) { SetUserProperty(key, std::string(value)); }
};

}  // namespace services
