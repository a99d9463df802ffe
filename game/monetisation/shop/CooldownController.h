#pragma once
// Resets the purchase count of sold-out lots whose cooldown has passed: every
// frame, a limited lot with at least PurchaseLimit purchases and a positive
// Cooldown is reset once now (the time service's UTC time unless a test sets a
// clock) reaches its last purchase time plus the cooldown.

#include <functional>

#include "framework/controllers/SceneController.h"
#include "game/monetisation/shop/PurchaseLotsModel.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class PurchaseController;

class CooldownController : public framework::SceneController<PurchaseLotsModel> {
    HF_TYPE_BODY(CooldownController)
public:
    CooldownController();

    void Inject() override;
    void Update() override { Tick(); }
    // One frame's check.
    void Tick();

    void SetPurchases(PurchaseController* purchases) { purchases_ = purchases; }
    void SetClock(std::function<platform::DateTime()> clock) { clock_ = std::move(clock); }

private:
    PurchaseController* purchases_ = nullptr;
    std::function<platform::DateTime()> clock_;
};
HF_TYPE(CooldownController, "Scripts.Shop.Controller.CooldownController",
        HF_BASES(framework::SceneController<PurchaseLotsModel>), .module = "Game")

} // namespace game
