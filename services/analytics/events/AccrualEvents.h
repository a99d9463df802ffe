#pragma once
// What game code announces on the bus for the analytics to read: currency
// changes (accruals), levels reached and item purchases. The game's events
// implement these; ProgressAnalyticsController listens to them.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "framework/events/IEvent.h"
#include "platform/runtime/TypeInfo.h"
#include "services/analytics/AnalyticsParam.h"

namespace services {

// A change of a named currency. Change is the size of the change, whatever its
// direction; Total the balance after it.
class IAccrualEvent : public virtual framework::IEvent {
public:
    virtual bool Ignore() const = 0;
    virtual std::string Name() const = 0;
    virtual std::int64_t Change() const = 0;
    virtual CurrencyChangeType ChangeType() const = 0;
    virtual const std::string& Source() const = 0;
    virtual std::int64_t Total() const = 0;
    // The balance before the change, where the analytics start tracking a
    // currency: Total with the change taken back.
    virtual std::int64_t BalanceBefore() const {
        switch (ChangeType()) {
            case CurrencyChangeType::Earned:
            case CurrencyChangeType::Bought: return Total() - Change();
            case CurrencyChangeType::Spent: return Total() + Change();
            default: return Total();
        }
    }
};
HF_TYPE(IAccrualEvent, "Survival.Analytics.ICurrencyChangeEvent", HF_BASES(framework::IEvent), .module = "Services")

class ILevelEvent : public virtual framework::IEvent {
public:
    virtual std::int32_t GetLevel() const = 0;
};
HF_TYPE(ILevelEvent, "Services.Analytics.ILevelEvent", HF_BASES(framework::IEvent), .module = "Services")

// An item bought with game currencies.
class IPurchaseAnalyticsEvent : public virtual framework::IEvent {
public:
    virtual std::string PurchaseId() const = 0;
    virtual std::string PurchaseType() const = 0;
    virtual std::int32_t PurchaseAmount() const = 0;
    virtual CurrencyPrices Currencies() const = 0;
};
HF_TYPE(IPurchaseAnalyticsEvent, "Services.Analytics.IPurchaseAnalyticsEvent", HF_BASES(framework::IEvent),
        .module = "Services")

}  // namespace services
