#pragma once
// What the cheat panel's offer rows ask of the offers controller, which lives
// with the monetisation code and is found in the controllers registry.

#include <cstdint>

namespace game {

class IOfferDebugHooks {
public:
    virtual ~IOfferDebugHooks() = default;
    // Shows the offer; false when there is no such offer.
    virtual bool DebugShowOffer(std::int32_t offerId) = 0;
    // Reloads the offer; false when it could not be.
    virtual bool DebugReloadOffer(std::int32_t offerId) = 0;
    // Resets every offer, where supported.
    virtual void DebugResetAllOffers() = 0;
    // Shows any available offer; false when none could be.
    virtual bool DebugShowAvailableOffer() = 0;
};

} // namespace game
