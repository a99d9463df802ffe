/*
 * Stores the effect rows handed over by the balance system and lends them read-only to the tab's
 * controller, which searches them when its tab is shown.
 */
#pragma once
// The effect rows of the "StatsAndEffects" tab, in table order.

#include <vector>

#include "framework/balance/IBalanceHandler.h"
#include "framework/models/SceneModel.h"
#include "game/items/description/DescriptionRows.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class ItemDescriptorStatsAndEffectsModel : public framework::SceneModel,
                                           public framework::IBalanceHandler<ItemDescriptorEffectConfig> {
    HF_TYPE_BODY(ItemDescriptorStatsAndEffectsModel)
public:
    // Replaces the whole table, so references into the earlier rows must not be kept across this
    // call.
    void InjectBalance(std::vector<ItemDescriptorEffectConfig> rows) override { rows_ = std::move(rows); }
    const std::vector<ItemDescriptorEffectConfig>& Rows() const { return rows_; }

private:
    std::vector<ItemDescriptorEffectConfig> rows_;
};
HF_TYPE(ItemDescriptorStatsAndEffectsModel, "Survival.Description.ItemDescriptorStatsAndEffectsModel",
        HF_BASES(framework::SceneModel), .module = "Game")

}  // namespace game
