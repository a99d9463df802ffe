#pragma once
// A group of offers of which one at a time is on offer; built by OffersModel
// from an OfferGroupConfig row. The pointers are the model's objects.

#include <cstdint>
#include <vector>

#include "platform/runtime/TimeSpan.h"

namespace game {

class OfferCondition;
class OfferEntity;

struct OfferGroup {
    std::int32_t GroupId = 0;
    std::vector<OfferCondition*> Conditions;
    std::vector<OfferEntity*> Offers;
    OfferEntity* FallbackOffer = nullptr;
    platform::TimeSpan Cooldown;
};

} // namespace game
