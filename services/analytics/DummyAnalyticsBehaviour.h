#pragma once
// The log-only back end: writes every call to the log and keeps the balance of
// each currency from the currency changes and virtual purchases it hears, saved
// in the preferences store under "DummyAnalyticsCurrencies" as a JSON object of
// currency name to balance. It never takes part in the composite; it is the
// analytics service's behaviour until the service is injected.
//
// Earned and Bought raise a balance, Spent and None lower it; each change is
// saved at once. A virtual purchase lowers the balance of its currency in memory
// only, so it is saved with the next change. A saved text that is not an object
// of names and whole numbers is kept aside under
// "DummyAnalyticsCurrencies_Unreadable", logged, and the balances start empty.

#include <string>
#include <utility>
#include <vector>

#include "services/analytics/AnalyticsBehaviourBase.h"

namespace services {

class DummyAnalyticsBehaviour : public AnalyticsBehaviourBase {
public:
    static constexpr std::string_view kPrefix = "<color=#00FFFF>[Analytics]</color> :";
    static constexpr std::string_view kCurrenciesKey = "DummyAnalyticsCurrencies";
    static constexpr std::string_view kUnreadableSuffix = "_Unreadable";

    std::string_view BehaviourName() const override { return "DummyAnalyticsBehaviour"; }
    bool Supports(const ServiceSettings&) override { return false; }
    bool IsEnoughSettings(const ServiceSettings&, std::vector<SettingsError>*) override { return false; }

    // Loads the saved balances.
    platform::Task<void> Initialize(ServicesManager* servicesManager) override;
    void PushEvent(const std::string& name) override;
    void PushEvent(const std::string& name, const std::string& paramName, const std::string& paramValue) override;
    void PushEvent(const std::string& name, std::span<const AnalyticsParam> parameters) override;
    void LevelUp(std::int32_t, const CurrencyBalances&) override {}
    void CurrentLevel(std::int32_t) override {}
    void VirtualPurchase(const std::string& productId, const std::string& purchaseType, std::int32_t purchaseAmount,
                         std::int32_t purchasePrice, const std::string& purchaseCurrency) override;
    void VirtualPurchase(const std::string& productId, const std::string& purchaseType, std::int32_t purchaseAmount,
                         const CurrencyPrices& resources) override;
    void RealPayment(const std::string& paymentId, float inAppPrice, const std::string& inAppName,
                     const std::string& inAppCurrencyISOCode) override;
    void CurrencyAccrual(std::int32_t amount, const std::string& name, CurrencyChangeType changeType,
                         const std::string& source) override;
    void SetUserProperty(const std::string& key, const std::string& value) override;
    void SetUserProperty(const std::string& key, bool value) override;
    void SetUserProperty(const std::string& key, bool value, const PropertyUpdateCheck<bool>& checkUpdateMethodFunc,
                         const SetAction& onSetAction) override;
    using AnalyticsBehaviourBase::PushEvent;
    using AnalyticsBehaviourBase::SetUserProperty;
    using AnalyticsBehaviourBase::VirtualPurchase;

    // In the order the currencies first appeared.
    const std::vector<std::pair<std::string, std::int32_t>>& Currencies() const { return currencies_; }

private:
    std::int32_t& Balance(const std::string& name);
    void Save() const;

    std::vector<std::pair<std::string, std::int32_t>> currencies_;
};

}  // namespace services
