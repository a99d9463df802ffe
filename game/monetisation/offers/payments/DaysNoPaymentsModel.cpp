/*
 * Stores the payment time and serializes the model in the same call.
 */
#include "game/monetisation/offers/payments/DaysNoPaymentsModel.h"

namespace game {

void DaysNoPaymentsModel::SetLastPayment(platform::DateTime time) {
    data_.lastPaymentTime = time;
    Serialize();
}

} // namespace game
