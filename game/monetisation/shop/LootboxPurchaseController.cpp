/*
 * Links loot boxes to the shop lots that sell them. Inject takes both controllers, Initialize
 * reads the box configs and scans the lots, and TryGetLot answers from the resulting map. The map
 * is filled only in Initialize, so it reflects the lots that existed then.
 */
#include "game/monetisation/shop/LootboxPurchaseController.h"

#include "framework/controllers/ControllersManager.h"
#include "game/loot/lootbox/LootboxController.h"
#include "game/monetisation/shop/PurchaseController.h"

namespace game {

void LootboxPurchaseController::Inject() {
    if (framework::ControllersManager* controllers = GetControllersManager()) {
        lootboxes_ = controllers->Get<LootboxController>();
        purchases_ = controllers->Get<PurchaseController>();
    }
}

void LootboxPurchaseController::Initialize() {
    configs_.clear();
    lotIds_.clear();
    LootboxController* lootboxes = lootboxes_.Get();
    PurchaseController* purchases = purchases_.Get();
    if (!lootboxes || !lootboxes->GetModel()) return;
    lootboxes->GetModel()->GetLootboxConfigs(configs_);
    // The configs are already filled at this point, so without a purchase controller Configs still
    // works while TryGetLot finds nothing.
    if (!purchases) return;
    // Ids are kept rather than entities: the purchase controller owns those.
    for (const LootboxConfig& config : configs_)
        for (const auto& [lotId, lot] : purchases->Lots())
            if (lot && lot->Config().RewardId == config.LootboxId) lotIds_[config.LootboxId] = lotId;
}

LotEntity* LootboxPurchaseController::TryGetLot(const LootboxConfig& lootboxConfig) const {
    PurchaseController* purchases = purchases_.Get();
    auto it = lotIds_.find(lootboxConfig.LootboxId);
    if (!purchases || it == lotIds_.end()) return nullptr;
    return purchases->GetLot(it->second);
}

} // namespace game
