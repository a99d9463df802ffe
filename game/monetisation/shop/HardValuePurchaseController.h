#pragma once
// Answers the coin payments of the shop: with a game manager whose coin
// balance is at least the price it spends the price ("Shop/Spent") and
// answers success; otherwise it opens the shop at "Coins" and answers failure.

#include "framework/controllers/ModellessController.h"
#include "game/monetisation/shop/ShopEvents.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class ShopController;

class HardValuePurchaseController : public framework::ModellessSceneController {
    HF_TYPE_BODY(HardValuePurchaseController)
public:
    static constexpr const char* kCoinsCategory = "Coins";
    static constexpr const char* kSpentSource = "Shop/Spent";

    void Inject() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OnRequest(const HardValueRequestPurchaseEvent& event);
    ShopController* shop_ = nullptr;
};
HF_TYPE(HardValuePurchaseController, "Scripts.Shop.Purchase.HardValuePurchaseController",
        HF_BASES(framework::ModellessSceneController), .module = "Game")

} // namespace game
