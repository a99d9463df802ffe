/*
 * Makes the shop screens' classes known to the platform in two separate steps. One function adds
 * them to the type registry it is given; the other registers the components and then ties message
 * names to methods of two of the classes. The two type lists are written by hand in the same
 * order, and nothing here checks one against the other, so a new screen class has to be added to
 * both, unless it is a base that is not to be created itself.
 */
#include "screens/shop/ShopScreenTypes.h"

#include "game/core/RegisterAll.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "screens/shop/HUDPremiumButtonUIController.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/localization/LocalizationParamsManager.h"
#include "platform/localization/Localize.h"
#include "screens/shop/legacy/LegacyOfferPopup.h"
#include "screens/shop/NotificationUIController.h"
#include "screens/shop/HUDButtonRewardUIController.h"
#include "screens/shop/HUDFullScreenShowPremiumUIView.h"
#include "screens/shop/HUDFullScreenShowRewardUIView.h"
#include "screens/shop/PremiumActivateUIController.h"
#include "screens/shop/PremiumStartUIController.h"
#include "screens/shop/PurchaseBonusRewardUIController.h"
#include "screens/shop/PurchaseRewardButtonUIController.h"
#include "screens/shop/PurchaseRewardUIController.h"
#include "screens/shop/PurchaseRewardUIView.h"
#include "screens/shop/LotPlacementRewardElement.h"
#include "screens/shop/PromoUIController.h"
#include "screens/shop/PromoUIElement.h"
#include "screens/shop/FailPurchaserView.h"
#include "screens/shop/PurchaserCallbackUIController.h"
#include "screens/shop/SuccessPurchaserView.h"
#include "screens/shop/ShopLotList.h"
#include "screens/shop/CategoryElement.h"
#include "screens/shop/CategoryLayoutElement.h"
#include "screens/shop/CategoryLotUIElement.h"
#include "screens/shop/CategoryUIController.h"
#include "screens/shop/OpenShopButton.h"
#include "screens/shop/ShopButton.h"
#include "screens/shop/ShopUIController.h"
#include "screens/shop/PremiumAccountViewMiniUIController.h"
#include "screens/shop/PremiumBonusView.h"
#include "screens/shop/StorePackLabel.h"
#include "screens/shop/offers/HudOfferIconPlacementView.h"
#include "screens/shop/offers/OfferIconView.h"
#include "screens/shop/offers/OfferPlacementController.h"
#include "screens/shop/offers/OfferPopupScrollPlacementView.h"
#include "screens/shop/offers/OfferPopupView.h"
#include "screens/shop/offers/ShopPlacementView.h"
#include "screens/shop/offers/RewardBadgeCell.h"
#include "screens/shop/offers/RewardBadgeList.h"
#include "screens/shop/offers/OfferPlacementMount.h"
#include "screens/shop/offers/FadeShowHideAnimation.h"
#include "screens/shop/offers/ScaleShowHideAnimation.h"
#include "screens/shop/offers/ShowHideAnimationGroup.h"
#include "screens/shop/offers/OfferPlacementActivitySwitch.h"
#include "screens/shop/offers/RewardContentsPopup.h"

namespace game::shop {

// Differs from the component list below by two entries: PurchaserView and ShowHideAnimation appear
// here alone. Derived classes are named as well as their bases, for example
// PurchaseShowRewardUIView beside PurchaseRewardUIView, because the list is explicit. Several
// entries, such as PurchaseGotRewardUIView, have no header of their own name above and come in
// through another one, so removing an include can take away more than the class it is named after.
void RegisterShopScreenTypes(platform::TypeRegistry& registry) { RegisterAll<NotificationUIController, PurchaseRewardButtonUIController, HUDPremiumButtonUIController,
                PremiumEndUIController, PurchaseRewardUIView, PurchaseGotRewardUIView, PurchaseShowRewardUIView,
                PurchaseBonusRewardUIController, PurchaseRewardUIController, HUDFullScreenShowRewardUIView,
                HUDButtonRewardUIController, HUDFullScreenShowPremiumUIView, PremiumActivateUIController,
                PremiumStartUIController, PromoUIElement, PromoUIController, SuccessPurchaserView, FailPurchaserView,
                PurchaserCallbackUIController, PurchaserView, ShopLotList, LotPlacementRewardElement, CategoryElement, CategoryLayoutElement, CategoryLotUIElement, CategoryUIController, ShopUIController, ShopButton, OpenShopButton, PremiumBonusView, PremiumAccountViewMiniUIController, StorePackLabel, OfferPopupView, OfferPlacementController, OfferIconView, OfferIconLabelView, OfferIconTimerView, OfferIconRewardView, OfferPopupScrollPlacementView, HudOfferIconPlacementView, OfferButtonView, ShopPlacementView, RewardBadgeCell, RewardBadgeList, OfferPlacementMount, ShowHideAnimation, FadeShowHideAnimation, ScaleShowHideAnimation, ShowHideAnimationGroup, OfferPlacementActivitySwitch, RewardContentsPopup, LegacyOfferPopup>(registry); }

// PurchaserView is left out because it is abstract: its Show is pure virtual and its type is
// marked as not creatable, while SuccessPurchaserView and FailPurchaserView are listed.
// ShowHideAnimation is left out too, yet the first two messages below are registered on it and not
// on the fade, scale or group animations. The compiler checks the method pointers but not the
// message names: a misspelt name still builds, and the event that uses the right one would not
// find its method.
void RegisterShopScreenComponents() { RegisterAllComponents<NotificationUIController, PurchaseRewardButtonUIController, HUDPremiumButtonUIController,
                          PremiumEndUIController, PurchaseRewardUIView, PurchaseGotRewardUIView,
                          PurchaseShowRewardUIView, PurchaseBonusRewardUIController, PurchaseRewardUIController,
                          HUDFullScreenShowRewardUIView, HUDButtonRewardUIController,
                          HUDFullScreenShowPremiumUIView, PremiumActivateUIController, PremiumStartUIController,
                          PromoUIElement, PromoUIController, SuccessPurchaserView, FailPurchaserView,
                          PurchaserCallbackUIController, ShopLotList, LotPlacementRewardElement, CategoryElement, CategoryLayoutElement, CategoryLotUIElement, CategoryUIController, ShopUIController, ShopButton, OpenShopButton, PremiumBonusView, PremiumAccountViewMiniUIController, StorePackLabel, OfferPopupView, OfferPlacementController, OfferIconView, OfferIconLabelView, OfferIconTimerView, OfferIconRewardView, OfferPopupScrollPlacementView, HudOfferIconPlacementView, OfferButtonView, ShopPlacementView, RewardBadgeCell, RewardBadgeList, OfferPlacementMount, FadeShowHideAnimation, ScaleShowHideAnimation, ShowHideAnimationGroup, OfferPlacementActivitySwitch, RewardContentsPopup, LegacyOfferPopup>();
    // Scene events show and hide the animated objects by name.
    platform::ComponentRegistry::RegisterMessage<ShowHideAnimation>("Show", &ShowHideAnimation::ShowNow);
    // The message name and the method name differ: "Hide" calls HideNow, just as "Show" calls
    // ShowNow. Renaming the method is free, but renaming the message breaks the events that send
    // it.
    platform::ComponentRegistry::RegisterMessage<ShowHideAnimation>("Hide", &ShowHideAnimation::HideNow);
    // The legacy offer popup's close animation ends with this event.
    platform::ComponentRegistry::RegisterMessage<LegacyOfferPopup>("OnEndClosePopupAnimation",
                                                                   &LegacyOfferPopup::OnEndClosePopupAnimation);
    // Registered in the same way as the closing event, so the popup's Present can also be called
    // by name.
    platform::ComponentRegistry::RegisterMessage<LegacyOfferPopup>("Present", &LegacyOfferPopup::Present);
}

} // namespace game::shop
