/*
 * Ties the button's click to the shop for the life of the component, adding the listener in Awake
 * and removing it in OnDestroy. A click does nothing while there is no shop instance.
 */
#include "screens/shop/OpenShopButton.h"

#include "game/monetisation/shop/ShopController.h"
#include "platform/ui/widgets/Button.h"

namespace game::shop {

void OpenShopButton::Awake() {
    if (platform::Button* b = button.Get()) b->onClick.AddListener({this, &OpenShopButton::OnClick});
}

void OpenShopButton::OnDestroy() {
    if (platform::Button* b = button.Get()) b->onClick.RemoveListener({this, &OpenShopButton::OnClick});
}

void OpenShopButton::OnClick() {
    if (ShopController* shop = ShopController::Instance()) shop->OpenShopAtCategory(category);
}

}  // namespace game::shop
