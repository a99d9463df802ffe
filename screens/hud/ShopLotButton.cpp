#include "screens/hud/ShopLotButton.h"

#include <string>

#include "framework/controllers/ControllersManager.h"
#include "game/GameBootstrap.h"
#include "game/monetisation/shop/PurchaseController.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"

namespace game::hud {

void ShopLotButton::Awake() {
    if (platform::Button* button = GetGameObject().GetComponent<platform::Button>()) {
        button->onClick.AddListener({this, &ShopLotButton::Buy});
        button_ = button;
    }
}

void ShopLotButton::OnDestroy() {
    if (platform::Button* button = button_.Get()) button->onClick.RemoveListener({this, &ShopLotButton::Buy});
}

void ShopLotButton::Buy() {
    GameBootstrap* root = GameBootstrap::Instance();
    framework::ControllersManager* controllers = root ? root->GetControllersManager() : nullptr;
    PurchaseController* purchases = controllers ? controllers->Get<PurchaseController>() : nullptr;
    if (!purchases) {
        platform::Log::Warning("[Shop] No purchase controller for lot " + std::to_string(lotId));
        return;
    }
    if (!purchases->IsAvailable(lotId)) {
        platform::Log::Info("[Shop] Lot " + std::to_string(lotId) + " is not on sale");
        return;
    }
    platform::Log::Info("[Shop] Buying lot " + std::to_string(lotId));
    purchases->Purchase(lotId, optionId);
}

}  // namespace game::hud
