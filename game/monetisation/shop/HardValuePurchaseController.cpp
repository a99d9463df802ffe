/*
 * Settles coin payments against the game manager's gold. A request gets one result, paid or not,
 * which carries back the requester and the option it came with, so the asker can recognise its own
 * answer. Inject finds the shop that a refused payment opens, and Subscribe starts the listening.
 */
#include "game/monetisation/shop/HardValuePurchaseController.h"

#include "framework/controllers/ControllersManager.h"
#include "framework/events/EventManager.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/monetisation/shop/ShopController.h"

namespace game {

void HardValuePurchaseController::Inject() {
    framework::ModellessSceneController::Inject();
    if (GetControllersManager()) shop_ = GetControllersManager()->Get<ShopController>();
}

void HardValuePurchaseController::Subscribe() {
    framework::ModellessSceneController::Subscribe();
    GetEventManager()->Subscribe<HardValueRequestPurchaseEvent>(this, &HardValuePurchaseController::OnRequest);
}

void HardValuePurchaseController::Unsubscribe() {
    GetEventManager()->Unsubscribe<HardValueRequestPurchaseEvent>(this, &HardValuePurchaseController::OnRequest);
    framework::ModellessSceneController::Unsubscribe();
}

void HardValuePurchaseController::OnRequest(const HardValueRequestPurchaseEvent& event) {
    GameManager* manager = GameManager::Instance();
    bool paid = false;
    // A negative price would pass the balance test alone, so it is refused first. With 50 gold a
    // price of 50 is paid and 51 is not.
    if (manager && event.Price >= 0 && manager->Currency().Gold() >= event.Price) {
        manager->Currency().SpendGold(event.Price, kSpentSource);
        paid = true;
    } else if (shop_) {
        shop_->OpenShopAtCategory(kCoinsCategory);
    }
    GetEventManager()->Publish(HardValueResultPurchaseEvent(event.Requester, paid, event.RequestData));
}

} // namespace game
