/*
 * Turns bus events and purchase notifications into changes of the statistics model and publishes
 * the results as conditions. It holds no totals of its own: the counting handlers read the stored
 * value, add to it, write it back and then publish, so the counts carry on from earlier launches.
 * The session's length and the worth of a blueprint's lacking items are worked out when asked for
 * and not stored here.
 */
#include "game/core/statistics/UserStatisticsController.h"

#include "framework/events/EventManager.h"
#include "game/core/GameClock.h"
#include "game/core/events/ConditionEvents.h"
#include "game/core/events/GameEvents.h"
#include "game/core/statistics/CraftNeeds.h"
#include "services/billing/BillingService.h"
#include "services/billing/PurchaseEventRecords.h"
#include "services/core/ServicesManager.h"

namespace game {

void UserStatisticsController::Subscribe() {
    framework::EventManager* bus = GetEventManager();
    bus->Subscribe<SessionOpenedEvent>(this, &UserStatisticsController::OnSessionOpened);
    bus->Subscribe<SessionClosedEvent>(this, &UserStatisticsController::OnSessionClosed);
    bus->Subscribe<CraftItemSelectedEvent>(this, &UserStatisticsController::OnCraftItemSelected);
    bus->Subscribe<PlayerRestoredEvent>(this, &UserStatisticsController::OnPlayerRestored);
    // Billing is optional: without the services manager or the billing service the bus events are
    // still counted, only purchases are not.
    if (services::ServicesManager* manager = services::ServicesManager::Instance())
        if (services::BillingService* billing = manager->Get<services::BillingService>()) {
            billing->OnPurchaseCompleted().Add({this, &UserStatisticsController::OnPurchaseCompleted});
            // Kept so that Unsubscribe removes the handler from the very service it was added to,
            // without asking the services manager again.
            billing_ = billing;
        }
}

void UserStatisticsController::Unsubscribe() {
    framework::EventManager* bus = GetEventManager();
    bus->Unsubscribe<SessionOpenedEvent>(this, &UserStatisticsController::OnSessionOpened);
    bus->Unsubscribe<SessionClosedEvent>(this, &UserStatisticsController::OnSessionClosed);
    bus->Unsubscribe<CraftItemSelectedEvent>(this, &UserStatisticsController::OnCraftItemSelected);
    bus->Unsubscribe<PlayerRestoredEvent>(this, &UserStatisticsController::OnPlayerRestored);
    // The service may be gone first; its notification then died with it.
    if (services::BillingService* billing = billing_.Get())
        billing->OnPurchaseCompleted().Remove({this, &UserStatisticsController::OnPurchaseCompleted});
    // Cleared so that a repeated Unsubscribe does not go back to the service.
    billing_ = nullptr;
}

// Publishes the stored payment values at the start, so listeners need not wait for a new purchase
// to learn them.
void UserStatisticsController::Initialize() { PublishPayments(); }

void UserStatisticsController::PublishPayments() {
    framework::EventManager* bus = GetEventManager();
    bus->Publish(UserPaymentCondition(GetModel()->QuantityPayment()));
    bus->Publish(PaymentQuantityCondition(GetModel()->QuantityUserPaid()));
}

std::int32_t UserStatisticsController::DaysBetween(std::int64_t registration, std::int64_t now) {
    // Integer division drops the part day: a difference of 172,799,999 ms gives 1 and 172,800,000
    // gives 2. A clock set back by half a day gives 0, not -1.
    return static_cast<std::int32_t>((now - registration) / kMillisecondsPerDay);
}

void UserStatisticsController::OnSessionOpened(const SessionOpenedEvent&) {
    UserStatisticsModel& model = *GetModel();
    // Stores the moment from which OnSessionClosed later measures the session's length.
    model.MarkSessionStart();
    const std::int32_t sessions = model.QuantitySessions() + 1;
    // Stored before publishing, so a listener that reads the model during the event finds the new
    // count.
    model.SetQuantitySessions(sessions);
    framework::EventManager* bus = GetEventManager();
    bus->Publish(SessionsNumberCondition(sessions));
    // One reading serves both the registration and the day count, so the session that sets the
    // registration publishes 0 days.
    const std::int64_t now = GameClock::NowStatic();
    // Without the game clock (0) the day is set at a later session.
    if (model.DayRegistration() == 0) model.SetDayRegistration(now);
    bus->Publish(DaySinceRegistrationCondition(DaysBetween(model.DayRegistration(), now)));
}

void UserStatisticsController::OnSessionClosed(const SessionClosedEvent&) {
    GetEventManager()->Publish(SessionTimeCondition(GetModel()->SessionSeconds()));
}

void UserStatisticsController::OnPurchaseCompleted(const services::PurchaseCompletedRecord& record) {
    if (!record.isValid) return;
    UserStatisticsModel& model = *GetModel();
    model.SetQuantityPayment(model.QuantityPayment() + 1);
    // The price is divided by its currency's rate before it is added: 10 at a rate of 2 adds 5. A
    // currency with no usable rate adds 0, yet the payment is still counted.
    model.SetQuantityUserPaid(model.QuantityUserPaid() +
                              model.ConvertPrice(record.inAppCurrencyIsoCode, record.inAppPrice));
    PublishPayments();
}

void UserStatisticsController::OnCraftItemSelected(const CraftItemSelectedEvent& event) {
    const std::optional<std::vector<CraftNeed>> needs = LookUpCraftNeeds(event.ItemId);
    // Nothing is published for an unknown blueprint, whereas one whose items are all owned
    // publishes 0.
    if (!needs) return;
    std::int32_t sum = 0;
    // Only the shortfall counts: 5 needed, 2 owned and an item value of 10 add 30. The comparison
    // must come before the subtraction, because the amounts are unsigned and 2 - 5 would wrap to a
    // huge number.
    for (const CraftNeed& need : *needs)
        if (need.Owned < need.Amount)
            sum += GetModel()->GetItemValue(need.ItemId) * static_cast<std::int32_t>(need.Amount - need.Owned);
    GetEventManager()->Publish(CraftValueCondition(sum));
}

void UserStatisticsController::OnPlayerRestored(const PlayerRestoredEvent&) {
    UserStatisticsModel& model = *GetModel();
    const std::int32_t revives = model.QuantityResurrectionDrone() + 1;
    // The new count is written before the event goes out, as with the sessions, so the model and
    // the published value agree.
    model.SetQuantityResurrectionDrone(revives);
    GetEventManager()->Publish(ResurrectionDroneCountCondition(revives));
}

} // namespace game
