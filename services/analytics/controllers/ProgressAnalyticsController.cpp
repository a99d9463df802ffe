/*
 * Reports version changes, levels, purchases and currency movements to the analytics. The version
 * step runs in InjectHandler if the service is already at Success, otherwise in a state handler
 * that waits for it. Bus events arrive through the handlers registered in Subscribe; OnAccrual
 * keeps balances_ up to date, and OnLevel sends that list along with the level reached.
 */
#include "services/analytics/controllers/ProgressAnalyticsController.h"

#include <algorithm>

#include "framework/events/EventManager.h"
#include "platform/engine/Application.h"
#include "platform/prefs/PlayerPrefs.h"

namespace services {

std::string ProgressAnalyticsController::PreviousVersion() const { return platform::PlayerPrefs::GetString(kPreviousVersion); }
std::string ProgressAnalyticsController::CurrentVersion() const { return platform::PlayerPrefs::GetString(kCurrentVersion); }

void ProgressAnalyticsController::SetPreviousVersion(const std::string& value) {
    platform::PlayerPrefs::SetString(kPreviousVersion, value);
    // The preference is written even without a service; only the user property depends on one.
    if (Service()) Service()->SetUserProperty(kPreviousVersion, value);
}

void ProgressAnalyticsController::SetCurrentVersion(const std::string& value) {
    platform::PlayerPrefs::SetString(kCurrentVersion, value);
    if (Service()) Service()->SetUserProperty(kCurrentVersion, value);
}

bool ProgressAnalyticsController::VersionStep(ServiceState state) {
    // False tells the caller to keep waiting for a later state. True means the step is done, also
    // when the versions matched and nothing was written.
    if (state != ServiceState::Success) return false;
    const std::string running = platform::Application::version();
    const std::string stored = CurrentVersion();
    if (running != stored) {
        // stored is a copy taken before either write. Updating from 1.1 to 1.2 leaves
        // PreviousVersion at 1.1 and CurrentVersion at 1.2.
        SetPreviousVersion(stored);
        SetCurrentVersion(running);
    }
    return true;
}

void ProgressAnalyticsController::InjectHandler() {
    ServiceController::InjectHandler();
    if (VersionStep(State())) return;
    stateChanges_ = OnChangeState().Connect([this](ServiceState state) {
        // Disconnecting after the first Success keeps later state changes from running the step
        // again.
        if (VersionStep(state)) stateChanges_.Disconnect();
    });
}

void ProgressAnalyticsController::Subscribe() {
    ServiceController::Subscribe();
    if (auto* bus = GetEventManager()) {
        bus->Subscribe<ILevelEvent>(this, &ProgressAnalyticsController::OnLevel);
        bus->Subscribe<IPurchaseAnalyticsEvent>(this, &ProgressAnalyticsController::OnPurchase);
        bus->Subscribe<IAccrualEvent>(this, &ProgressAnalyticsController::OnAccrual);
    }
}

void ProgressAnalyticsController::Unsubscribe() {
    ServiceController::Unsubscribe();
    if (auto* bus = GetEventManager()) {
        bus->Unsubscribe<ILevelEvent>(this, &ProgressAnalyticsController::OnLevel);
        bus->Unsubscribe<IPurchaseAnalyticsEvent>(this, &ProgressAnalyticsController::OnPurchase);
        bus->Unsubscribe<IAccrualEvent>(this, &ProgressAnalyticsController::OnAccrual);
    }
}

void ProgressAnalyticsController::OnLevel(const ILevelEvent& event) {
    if (AnalyticsService* service = Service(); service && service->Behaviour())
        service->Behaviour()->LevelUp(event.GetLevel(), balances_);
}

void ProgressAnalyticsController::OnPurchase(const IPurchaseAnalyticsEvent& event) {
    if (AnalyticsService* service = Service(); service && service->Behaviour())
        service->Behaviour()->VirtualPurchase(event.PurchaseId(), event.PurchaseType(), event.PurchaseAmount(),
                                              event.Currencies());
}

// Finds the balance of a currency or adds it; start counts only when the name is new. The
// reference points into balances_, so do not hold it across another call that may add an entry.
std::int64_t& ProgressAnalyticsController::Balance(const std::string& name, std::int64_t start) {
    auto found = std::find_if(balances_.begin(), balances_.end(), [&](const auto& entry) { return entry.first == name; });
    if (found != balances_.end()) return found->second;
    return balances_.emplace_back(name, start).second;
}

void ProgressAnalyticsController::OnAccrual(const IAccrualEvent& event) {
    // The first change of a currency starts from the balance before it; the
    // balance after it would count that change twice.
    std::int64_t& balance = Balance(event.Name(), event.BalanceBefore());
    // May be null. The balance below is still updated then, so later level reports stay right.
    IAnalyticsBehaviour* behaviour = Service() ? Service()->Behaviour() : nullptr;
    const std::int64_t delta = event.Change();
    switch (event.ChangeType()) {
        case CurrencyChangeType::Earned:
        case CurrencyChangeType::Bought:
            if (behaviour)
                behaviour->CurrencyAccrual(static_cast<std::int32_t>(delta), event.Name(), event.ChangeType(),
                                           event.Source());
            // With the default BalanceBefore, a first gain of 50 that ends at a total of 150
            // starts the balance at 100 and brings it to 150 here.
            balance += delta;
            break;
        case CurrencyChangeType::Spent:
            // The change carries no sign, so spending is subtracted: 30 spent from 150 leaves 120.
            // It is reported as a purchase with the event's source as its id, not as an accrual.
            balance -= delta;
            if (behaviour)
                behaviour->VirtualPurchase(event.Source(), "", 0, static_cast<std::int32_t>(delta), event.Name());
            break;
        // Other change types leave the amount alone, though the currency is already listed by the
        // Balance call above.
        default: break;
    }
}

}  // namespace services
