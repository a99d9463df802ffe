#pragma once
// The price label of an offer bought in the store: the decimal digits of its
// product id, in order ("pack_offer_0042" gives "0042"). Discount stays 0.

#include <cstdint>
#include <string>
#include <utility>

#include "framework/events/IEvent.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class OfferPriceRecord final : public framework::IEvent {
    HF_EVENT_BODY(OfferPriceRecord)
    OfferPriceRecord(std::int32_t offerId, std::string price, float discount = 0.0f)
        : OfferId(offerId), Price(std::move(price)), Discount(discount) {}
    const std::int32_t OfferId;
    const std::string Price;
    const float Discount;
};
HF_TYPE(OfferPriceRecord, "Survival.Offers.OfferPriceRecord", HF_BASES(framework::IEvent), .module = "Game")

} // namespace game
