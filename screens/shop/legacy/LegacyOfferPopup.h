#pragma once
// The popup of one legacy pack offer: the pack's items, its price in gold or
// money, the discount badge, the offer's description and message, and the
// time the offer has left in the shop. It opens when it starts and closes
// (destroying itself once the close animation ends) on a buy or close tap or
// when the time runs out. While it lives it counts in the offers manager's
// open popups.
//
// The offer and its pack are set in the scene. The offer "pack_122" uses the
// Frankie layout, every other one the default layout.
//
// The countdown shows the offer's time left in the shop (its end, the time
// it was added plus its in-shop duration, minus now), not its whole duration
// from the moment the popup opens.

#include <cstdint>
#include <string>
#include <vector>

#include "game/player/store/LegacyPackId.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Animator;
class Button;
class GameObject;
class Image;
class LocalizationParamsManager;
class Localize;
class Text;
}  // namespace platform

namespace game {
class LegacyOffer;
struct PackConfig;
}  // namespace game

namespace game::shop {

// One layout of the popup with its own timer, buttons and price holder.
struct LegacyOfferLayout {
    platform::WeakRef<platform::GameObject> root;
    platform::WeakRef<platform::Text> timerText;
    platform::WeakRef<platform::Button> buyButton;
    platform::WeakRef<platform::Button> closeButton;
    // Fills the "price" parameter of the price text.
    platform::WeakRef<platform::LocalizationParamsManager> priceHolder;
};
HF_RECORD(LegacyOfferLayout, root, timerText, buyButton, closeButton, priceHolder)

struct LegacyOfferItemSlot {
    platform::WeakRef<platform::GameObject> root;
    platform::WeakRef<platform::Image> icon;
    platform::WeakRef<platform::Text> count;
    std::int32_t itemId = 0;  // set when filled
};
HF_RECORD(LegacyOfferItemSlot, root, icon, count, itemId)

// The slots of packs of one size (1, 2, 3, 4, or more items).
struct LegacyOfferItemContainer {
    platform::WeakRef<platform::GameObject> root;
    std::vector<LegacyOfferItemSlot> slots;
};
HF_RECORD(LegacyOfferItemContainer, root, slots)

class LegacyOfferPopup : public platform::Behaviour {
    HF_TYPE_BODY(LegacyOfferPopup)
public:
    static constexpr const char* kFrankieOffer = "pack_122";
    static constexpr const char* kMissingOfferError = "Current Offer is Null or packConfig.idShort is empty";
    static constexpr const char* kOpenState = "OfferPopupOpen";
    static constexpr const char* kCloseState = "OfferPopupClose";
    static constexpr const char* kDescriptionPrefix = "Offers/Offer_Desc_Label_";
    static constexpr const char* kMessagePrefix = "Offers/Offer_Message_";
    static constexpr std::size_t kContainerCount = 5;

    platform::WeakRef<platform::Animator> animator;
    // The offer's id ("pack_38") and its pack ("pack_38_1").
    std::string offerId;
    std::string pack;
    platform::WeakRef<platform::Localize> descriptionText;
    platform::WeakRef<platform::Localize> messageText;
    platform::WeakRef<platform::GameObject> discountObject;
    platform::WeakRef<platform::Text> discountText;
    LegacyOfferLayout defaultLayout;
    LegacyOfferLayout frankieLayout;
    platform::WeakRef<platform::Button> goldBuyButton;
    platform::WeakRef<platform::Text> goldPriceText;
    // For packs of 1, 2, 3, 4 and more items.
    std::vector<LegacyOfferItemContainer> containers;

    // "03:00:00" for 10800 s; whole seconds.
    static std::string FormatRemaining(std::int64_t seconds);

    // Shows a popup placed hidden in the scene, which then opens (for the
    // developer scene's controls).
    void Present();
    void PlayClose();
    // The close animation's end.
    void OnEndClosePopupAnimation();

    bool UsesFrankieLayout() const { return frankie_; }
    const LegacyOfferItemContainer* ShownContainer() const;

    void Start() override;
    void OnDestroy() override;

private:
    LegacyOfferLayout& Layout() { return frankie_ ? frankieLayout : defaultLayout; }
    platform::Routine Countdown(std::int64_t end);
    void ShowPrice(const PackConfig& config);
    void ShowItems(const std::string& idShort);
    void Subscribe();
    void Unsubscribe();

    bool frankie_ = false;
    bool counted_ = false;
    bool subscribed_ = false;
    std::size_t shownContainer_ = kContainerCount;
};
HF_TYPE(LegacyOfferPopup, "Survival.Offers.Legacy.LegacyOfferPopup", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(LegacyOfferPopup, animator, offerId, pack, descriptionText, messageText, discountObject, discountText,
          defaultLayout, frankieLayout, goldBuyButton, goldPriceText, containers)

}  // namespace game::shop
