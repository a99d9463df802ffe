/*
 * Connects the button on the same object to the shop: Awake attaches Click, OnDestroy detaches it,
 * and a tap opens the shop at lotId. A missing button or shop is logged as a warning and nothing
 * else happens.
 */
#include "game/monetisation/premium/PremiumShopButton.h"

#include <string>

#include "game/monetisation/shop/ShopController.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/ui/widgets/Button.h"

namespace game {

void PremiumShopButton::Awake() {
    button_ = GetComponent<platform::Button>();
    if (platform::Button* target = button_.Get()) target->onClick.AddListener({this, &PremiumShopButton::Click});
    else platform::Log::Warning("[PremiumShopButton] no button on its object; it cannot be tapped", this);
}

void PremiumShopButton::OnDestroy() {
    // The weak reference is empty if Awake found no button or the button went first; there is then
    // nothing to detach.
    if (platform::Button* target = button_.Get()) target->onClick.RemoveListener({this, &PremiumShopButton::Click});
}

void PremiumShopButton::Click() {
    if (ShopController* shop = ShopController::Instance()) shop->OpenShopAndSelectLot(lotId);
    else platform::Log::Warning("[PremiumShopButton] no shop to open at lot " + std::to_string(lotId), this);
}

}  // namespace game
