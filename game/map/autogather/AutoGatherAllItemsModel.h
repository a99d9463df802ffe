#pragma once
// The items each gatherable site's popup lists, as a list in table order.

#include <vector>

#include "framework/balance/IBalanceHandler.h"
#include "framework/models/SceneModel.h"
#include "game/map/autogather/AutoGatherRows.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class AutoGatherAllItemsModel : public framework::SceneModel,
                                public framework::IBalanceHandler<AutoGatherAllItemsConfig> {
    HF_TYPE_BODY(AutoGatherAllItemsModel)
public:
    void InjectBalance(std::vector<AutoGatherAllItemsConfig> rows) override { Rows = std::move(rows); }

    std::vector<AutoGatherAllItemsConfig> Rows;
};
HF_TYPE(AutoGatherAllItemsModel, "Scripts.Map.AutoGather.AutoGatherAllItemsModel", HF_BASES(framework::SceneModel),
        .module = "Game")

} // namespace game
