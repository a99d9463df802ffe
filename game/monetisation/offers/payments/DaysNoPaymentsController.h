#pragma once
// Turns the time since the player's last real-money payment into the
// DaysNoPayments condition: at start and every 300 s of game time it publishes
// the whole days since the payment (nothing for a player who never paid).
// Any DaysNoPaymentsCondition it did not publish itself is a payment.
//
// Times are read only from a trusted clock (the time service once it has a
// time): a payment heard before is stamped at the first reading, a check due
// before waits for it, and a clock gone back behind the payment counts 0 days.

#include <cstdint>
#include <functional>
#include <optional>

#include "game/core/events/ConditionEvents.h"
#include "game/monetisation/offers/payments/DaysNoPaymentsModel.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/TypeInfo.h"
#include "services/controllers/SceneServiceController.h"
#include "services/controllers/ServiceInjectionBindings.h"
#include "services/time/TimeService.h"

namespace game {

class DaysNoPaymentsController : public services::ServiceAwareSceneController<DaysNoPaymentsModel>,
                                 public services::IInjectHandler<services::TimeService> {
    HF_TYPE_BODY(DaysNoPaymentsController)
public:
    static constexpr double kCheckIntervalSeconds = 300.0;
    // The trusted now, or none while no time is known.
    using Clock = std::function<std::optional<platform::DateTime>()>;

    // Whole days from `last` to `now`, truncated; 0 when the clock is behind the payment.
    static std::int32_t WholeDays(platform::DateTime last, platform::DateTime now);

    void Inject(services::TimeService* service) override { time_ = service; }
    using services::ServiceAwareSceneController<DaysNoPaymentsModel>::Inject;
    void Subscribe() override;
    void Unsubscribe() override;
    void Initialize() override;
    void Update() override;

    void OnDaysNoPayments(const DaysNoPaymentsCondition& event);
    // Tests set their own clock; by default the time service's.
    void SetClock(Clock clock) { clock_ = std::move(clock); }

private:
    std::optional<platform::DateTime> Now() const;
    void Check();
    void RecordPendingPayment();

    services::TimeService* time_ = nullptr;
    Clock clock_;
    double sinceCheck_ = 0.0;
    bool checkDue_ = false;
    bool paymentPending_ = false;
    // The count being published, known only while it is delivered.
    const DaysNoPaymentsCondition* own_ = nullptr;
    bool subscribed_ = false;
    bool initialized_ = false;
};
HF_TYPE(DaysNoPaymentsController, "Survival.Offers.DaysNoPaymentsController",
        HF_BASES(services::ServiceAwareSceneController<DaysNoPaymentsModel>,
                 services::IInjectHandler<services::TimeService>),
        .module = "Game")

} // namespace game
