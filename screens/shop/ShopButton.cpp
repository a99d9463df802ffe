/*
 * Turns a press into a shop call chosen by mode, then into a named event on the bus. The click
 * listener is added once at creation and removed at destruction.
 */
#include "screens/shop/ShopButton.h"

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/monetisation/shop/ShopController.h"
#include "platform/ui/widgets/Button.h"
#include "ui/events/UiEventRecords.h"

namespace game::shop {

void ShopButton::OnCreated() {
    framework::UIPanel::OnCreated();
    // The button lives and dies with this component.
    if (platform::Button* b = button.Get(); b && !wired_) {
        wired_ = true;
        b->onClick.AddListener({this, &ShopButton::OnClick});
    }
}

void ShopButton::OnDestroy() {
    if (platform::Button* b = button.Get(); b && wired_) b->onClick.RemoveListener({this, &ShopButton::OnClick});
}

void ShopButton::OnClick() {
    if (ShopController* shop = ShopController::Instance()) {
        switch (mode) {
        case OpenAtLot: shop->OpenShopAtLot(lotId); break;
        case OpenAtCategory: shop->OpenShopAtCategory(category); break;
        // Takes OpenShop (0) and also a stored number outside the enum, since mode is a plain
        // integer.
        default: shop->OpenShop(); break;
        }
    }
    GameCore* core = GameCore::Instance();
    // Sent even when no shop controller was found above, so the event reports the press and not an
    // opened shop.
    if (framework::EventManager* events = core ? core->Bus() : nullptr)
        events->Publish(events::NamedData(std::string(platform::EnumNames<hud::HudButtonKind>::Name(hudButton).value_or(""))));
}

}  // namespace game::shop
