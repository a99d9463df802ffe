#include "game/monetisation/shop/CooldownController.h"

#include "framework/controllers/ControllersManager.h"
#include "game/monetisation/shop/PurchaseController.h"
#include "services/time/TimeService.h"

namespace game {

CooldownController::CooldownController() : clock_([] { return services::TimeService::UtcNow(); }) {}

void CooldownController::Inject() {
    framework::SceneController<PurchaseLotsModel>::Inject();
    if (!purchases_ && GetControllersManager()) purchases_ = GetControllersManager()->Get<PurchaseController>();
}

void CooldownController::Tick() {
    if (!purchases_) return;
    const platform::DateTime now = clock_();
    for (const auto& [lotId, lot] : purchases_->Lots()) {
        const LotConfig& config = lot->Config();
        if (config.PurchaseLimit < 0 || config.Cooldown <= platform::TimeSpan::Zero()) continue;
        const LotData& data = lot->Data();
        if (data.PurchaseCount >= config.PurchaseLimit && now >= data.LastPurchaseTime + config.Cooldown)
            purchases_->ResetLotLimit(lotId);
    }
}

} // namespace game
