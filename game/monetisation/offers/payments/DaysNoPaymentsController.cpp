/*
 * Hears and publishes the same condition on one bus; own_ tells the two apart. A foreign event
 * sets paymentPending_, which stays set until both model and clock are there to store the time,
 * and Update retries it each frame. checkDue_ waits in the same way for the count; it is set at
 * start and by the interval timer.
 */
#include "game/monetisation/offers/payments/DaysNoPaymentsController.h"

#include "framework/events/EventManager.h"
#include "platform/engine/Time.h"
#include "platform/runtime/TimeSpan.h"

namespace game {

// The division drops the started day: 47 hours give 1, 48 give 2.
std::int32_t DaysNoPaymentsController::WholeDays(platform::DateTime last, platform::DateTime now) {
    if (now < last) return 0;
    return static_cast<std::int32_t>((now - last).Ticks() / platform::TimeSpan::TicksPerDay);
}

std::optional<platform::DateTime> DaysNoPaymentsController::Now() const {
    // A clock from SetClock wins outright, even when it returns none.
    if (clock_) return clock_();
    if (!services::TimeService::HasTime()) return std::nullopt;
    return time_ ? time_->CurrentTime() : services::TimeService::UtcNow();
}

void DaysNoPaymentsController::Subscribe() {
    ServiceAwareSceneController<DaysNoPaymentsModel>::Subscribe();
    if (framework::EventManager* bus = GetEventManager(); bus && !subscribed_) {
        bus->Subscribe<DaysNoPaymentsCondition>(this, &DaysNoPaymentsController::OnDaysNoPayments);
        subscribed_ = true;
    }
}

void DaysNoPaymentsController::Unsubscribe() {
    if (framework::EventManager* bus = GetEventManager(); bus && subscribed_)
        bus->Unsubscribe<DaysNoPaymentsCondition>(this, &DaysNoPaymentsController::OnDaysNoPayments);
    subscribed_ = false;
}

void DaysNoPaymentsController::Initialize() {
    ServiceAwareSceneController<DaysNoPaymentsModel>::Initialize();
    initialized_ = true;
    checkDue_ = true;
    Check();
}

void DaysNoPaymentsController::OnDaysNoPayments(const DaysNoPaymentsCondition& event) {
    // Its own count is no payment; anyone else's record is, whatever its value.
    if (&event == own_) return;
    paymentPending_ = true;
    RecordPendingPayment();
}

void DaysNoPaymentsController::RecordPendingPayment() {
    DaysNoPaymentsModel* model = GetModel();
    if (!paymentPending_ || !model) return;
    const std::optional<platform::DateTime> now = Now();
    if (!now) return;
    model->SetLastPayment(*now);
    paymentPending_ = false;
}

void DaysNoPaymentsController::Update() {
    if (!initialized_) return;
    // Runs before the check, so a count published in this frame starts from the newest payment.
    RecordPendingPayment();
    sinceCheck_ += platform::Time::deltaTime();
    if (sinceCheck_ >= kCheckIntervalSeconds) {
        sinceCheck_ = 0.0;
        checkDue_ = true;
    }
    Check();
}

void DaysNoPaymentsController::Check() {
    DaysNoPaymentsModel* model = GetModel();
    if (!checkDue_ || !model) return;
    const std::optional<platform::DateTime> now = Now();
    if (!now) return;
    // From here the check is spent: if the player never paid or there is no bus, the next try
    // comes with the next interval.
    checkDue_ = false;
    if (!model->HasPaid()) return;
    framework::EventManager* bus = GetEventManager();
    if (!bus) return;
    const DaysNoPaymentsCondition count(WholeDays(model->Data().lastPaymentTime, *now));
    // Set only around Publish, as the handler compares addresses; without it the count would be
    // stored as a payment and the days would restart at 0.
    own_ = &count;
    bus->Publish(count);
    own_ = nullptr;
}

} // namespace game
