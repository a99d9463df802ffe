#pragma once
// What the scene controller asks the legacy pack offers when a scene loads.
// The offers live with the monetisation code (LegacyOffersManager); the
// composition root hands the live one over (GameManagerFeatures.h).

namespace game {

class ILegacyOfferQuestions {
public:
    virtual ~ILegacyOfferQuestions() = default;
    // The companion pack; never while an enemy has the player spotted.
    virtual bool HasFrankieOffer() = 0;
    // The pack offered after a death; consumes one counted death when it answers.
    virtual bool HasUnshackledOffer() = 0;
};

} // namespace game
