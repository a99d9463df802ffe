/*
 * Runs the shared button press, then opens the shop if its controller exists.
 */
#include "screens/hud/actions/ShopHudButton.h"

#include "game/monetisation/shop/ShopController.h"

namespace game::hud {

void ShopHudButton::OnClick() {
    HudActionButton::OnClick();
    if (ShopController* shop = ShopController::Instance()) shop->OpenShop();
}

} // namespace game::hud
