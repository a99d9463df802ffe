#pragma once
// One offer on screen: its caption, description and kind of availability
// (terms built from the offer id), a countdown of its time on offer, a buy
// button that asks the offers controller for the purchase, and a close button
// shown only when the placement gives a close callback. The view keeps the
// offer's id, never the offer: it reads the offer through the controller.

#include <cstdint>
#include <functional>
#include <string>

#include "game/monetisation/shop/ui/RewardsUIElement.h"
#include "platform/localization/Localize.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Button;
class Localize;
class Text;
}  // namespace platform

namespace game {
class OfferEntity;
class RewardsUIElement;
}  // namespace game

namespace game::shop {

class OfferPopupView : public platform::Behaviour {
    HF_TYPE_BODY(OfferPopupView)
public:
    static constexpr const char* kOneTimeTerm = "Offers_New/Offer_One_Time";
    static constexpr const char* kExpirationTerm = "Offers_New/Offer_Time_expiration";
    static constexpr const char* kLabelTerm = "Offers_New/Offer_Lable_";
    static constexpr const char* kDescriptionTerm = "Offers_New/Offer_Description_";
    static constexpr const char* kLastChance = "Last Chance!";

    using CloseCallback = std::function<void(OfferPopupView&)>;

    platform::WeakRef<platform::Localize> caption;
    platform::WeakRef<platform::Localize> description;
    platform::WeakRef<platform::Localize> availability;
    platform::WeakRef<platform::Text> timer;
    platform::WeakRef<platform::Button> buyButton;
    platform::WeakRef<platform::Button> closeButton;
    // A popup stands outside any controller tree: the row binds itself to the
    // game's rewards controller when it first shows the offer's items.
    platform::WeakRef<RewardsUIElement> rewards;

    void Initialize(const OfferEntity& offer, std::string placementName, CloseCallback onClose = {});
    std::int32_t OfferId() const { return offerId_; }
    const std::string& PlacementName() const { return placementName_; }
    // The offer's time on offer, total hours included ("26:00:00").
    std::string FormatTimeLeft() const;

    void Close();
    void Buy();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    const OfferEntity* Offer() const;

    std::int32_t offerId_ = -1;
    std::string placementName_;
    CloseCallback onClose_;
    bool warned_ = false;
};
HF_TYPE(OfferPopupView, "Survival.Offers.OfferPopupView", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(OfferPopupView, caption, description, availability, timer, buyButton, closeButton, rewards)

}  // namespace game::shop
