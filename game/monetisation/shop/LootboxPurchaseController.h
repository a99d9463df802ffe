#pragma once
// Finds the shop lot that sells a loot box: when initialised it maps every box
// to the lot whose reward is the box (when several are, the last in the shop's
// lot order). The purchase controller must be initialised first (it stands
// before this controller on the shop object) and owns the lots.

#include <cstdint>
#include <map>
#include <vector>

#include "framework/controllers/ModellessController.h"
#include "game/loot/lootbox/LootboxTypes.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class LootboxController;
class LotEntity;
class PurchaseController;

class LootboxPurchaseController : public framework::ModellessSceneController {
    HF_TYPE_BODY(LootboxPurchaseController)
public:
    void Inject() override;
    void Initialize() override;

    // The lot that sells the box, or null.
    LotEntity* TryGetLot(const LootboxConfig& lootboxConfig) const;
    const std::vector<LootboxConfig>& Configs() const { return configs_; }

private:
    platform::WeakRef<LootboxController> lootboxes_;
    platform::WeakRef<PurchaseController> purchases_;
    std::vector<LootboxConfig> configs_;
    std::map<std::int32_t, std::int32_t> lotIds_;  // box id to lot id
};
HF_TYPE(LootboxPurchaseController, "Scripts.Lootbox.LootboxPurchaseController",
        HF_BASES(framework::ModellessSceneController), .module = "Game")

} // namespace game
