#pragma once
// The first-purchase reward of the shop: the saved flag, the reward table and
// the balance switch "CanGiveFirstPurchaseReward" (read each time, so a
// switch turned on later counts at the next purchase).

#include <vector>

#include "framework/balance/IBalanceHandler.h"
#include "framework/models/SceneModel.h"
#include "framework/state/IDataHandler.h"
#include "game/items/RewardRows.h"
#include "game/monetisation/firstpurchase/FirstPurchaseRecords.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class PurchaseRewardModel : public framework::SceneModel,
                            public framework::IDataHandler<PurchaseRewardData>,
                            public framework::IBalanceHandler<RewardConfig> {
    HF_TYPE_BODY(PurchaseRewardModel)
public:
    static constexpr const char* kConstant = "CanGiveFirstPurchaseReward";

    const PurchaseRewardData& Data(framework::DataTag<PurchaseRewardData> = {}) const override { return data_; }
    void InjectData(PurchaseRewardData data) override { data_ = data; }
    void InjectBalance(std::vector<RewardConfig> rows) override { rewards_ = std::move(rows); }

    bool IsRewarded() const { return data_.IsRewarded; }
    bool CanGiveFirstPurchaseReward() const;
    // The first row of reward 1000, or null.
    const RewardConfig* GetReward() const;
    void MarkRewarded();

    platform::Event<> stateChanged{platform::EventErrorPolicy::LogAndContinue};

private:
    PurchaseRewardData data_;
    std::vector<RewardConfig> rewards_;
};
HF_TYPE(PurchaseRewardModel, "Scripts.Shop.PurchaseReward.PurchaseRewardModel",
        HF_BASES(framework::SceneModel, framework::ISerializable), .module = "Game")

} // namespace game
