#pragma once
// Keeps the time of the player's last payment for the days-without-payment
// tracker. A payment is written at once, so a crash right after a purchase
// does not count the days from the payment before.

#include "framework/models/SceneModel.h"
#include "framework/state/IDataHandler.h"
#include "game/monetisation/offers/payments/DaysNoPaymentsData.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class DaysNoPaymentsModel : public framework::SceneModel, public framework::IDataHandler<DaysNoPaymentsData> {
    HF_TYPE_BODY(DaysNoPaymentsModel)
public:
    const DaysNoPaymentsData& Data(framework::DataTag<DaysNoPaymentsData> = {}) const override { return data_; }
    void InjectData(DaysNoPaymentsData data) override { data_ = data; }
    void StateUpdated() override {}

    bool HasPaid() const { return data_.lastPaymentTime != platform::DateTime::MinValue(); }
    void SetLastPayment(platform::DateTime time);

private:
    DaysNoPaymentsData data_;
};
HF_TYPE(DaysNoPaymentsModel, "Survival.Offers.DaysNoPaymentsModel",
        HF_BASES(framework::SceneModel, framework::ISerializable), .module = "Game")

} // namespace game
