/*
 * Works out the time an offer has left, never below zero, and turns such a span into text.
 */
#include "game/monetisation/offers/placements/OfferTimeHelper.h"

#include <cstdio>

#include "game/monetisation/offers/OffersController.h"

namespace game {

platform::TimeSpan GetOfferTimeLeft(const OffersController* controller, std::int32_t offerId) {
    const OffersModel* model = controller ? controller->GetModel() : nullptr;
    const OfferEntity* offer = model ? model->FindOffer(offerId) : nullptr;
    // Zero stands alike for no controller, no model, an unknown offer and one without an end time.
    if (!offer || !offer->AvailableUntil()) return platform::TimeSpan::Zero();
    const platform::TimeSpan left = *offer->AvailableUntil() - model->LocalNow();
    return left.Ticks() > 0 ? left : platform::TimeSpan::Zero();
}

// Hours are not folded into days: 93784 seconds give 26:03:04. Part seconds are dropped, and a
// negative span gives 00:00:00.
std::string FormatOfferTimeLeft(platform::TimeSpan left) {
    const std::int64_t seconds = left.Ticks() > 0 ? left.Ticks() / platform::TimeSpan::TicksPerSecond : 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02d:%02d", static_cast<long long>(seconds / 3600),
                  static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
    return text;
}

}  // namespace game
