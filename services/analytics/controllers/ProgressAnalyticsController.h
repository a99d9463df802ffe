#pragma once
// Versions, levels, item purchases and currency changes for the analytics.
//
// At the first Success of the analytics service it compares the application's
// version with "CurrentVersion": when they differ, "PreviousVersion" takes the
// stored current version and "CurrentVersion" the running one, each written
// to the preferences and sent as a user property (so a first run sends an
// empty previous version, and later runs of the same version send nothing).
//
// Currency balances are tracked per currency for the level reports: the first
// change of a currency starts its balance at the balance before that change,
// then every change applies its delta (earned and bought add, spent
// subtracts). Balances are not saved.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "framework/models/EmptyModel.h"
#include "platform/runtime/Event.h"
#include "services/analytics/AnalyticsService.h"
#include "services/analytics/events/AccrualEvents.h"
#include "services/controllers/ServiceController.h"

namespace services {

class ProgressAnalyticsController : public ServiceController<AnalyticsService, framework::EmptyModel> {
    HF_TYPE_BODY(ProgressAnalyticsController)
public:
    static constexpr const char* kPreviousVersion = "PreviousVersion";
    static constexpr const char* kCurrentVersion = "CurrentVersion";

    std::string PreviousVersion() const;
    void SetPreviousVersion(const std::string& value);
    std::string CurrentVersion() const;
    void SetCurrentVersion(const std::string& value);

    void Subscribe() override;
    void Unsubscribe() override;

    // In the order each currency was first seen.
    const CurrencyBalances& TrackedBalances() const { return balances_; }

    void OnLevel(const ILevelEvent& event);
    void OnPurchase(const IPurchaseAnalyticsEvent& event);
    void OnAccrual(const IAccrualEvent& event);

protected:
    void InjectHandler() override;

private:
    // True once the version step has run.
    bool VersionStep(ServiceState state);
    std::int64_t& Balance(const std::string& name, std::int64_t start);

    CurrencyBalances balances_;
    platform::Connection stateChanges_;
};
HF_TYPE(ProgressAnalyticsController, "Services.Analytics.ProgressAnalyticsController",
        HF_BASES(services::ServiceController<services::AnalyticsService, framework::EmptyModel>), .module = "Services")

}  // namespace services
