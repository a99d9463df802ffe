#pragma once
// The simple first-purchase flow's saved flag and reward table.

#include <vector>

#include "framework/balance/IBalanceHandler.h"
#include "framework/models/SceneModel.h"
#include "framework/state/IDataHandler.h"
#include "game/items/RewardRows.h"
#include "game/monetisation/firstpurchase/FirstPurchaseRecords.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class FirstPurchaseRewardModel : public framework::SceneModel,
                                 public framework::IDataHandler<FirstPurchaseData>,
                                 public framework::IBalanceHandler<RewardConfig> {
    HF_TYPE_BODY(FirstPurchaseRewardModel)
public:
    const FirstPurchaseData& Data(framework::DataTag<FirstPurchaseData> = {}) const override { return data_; }
    void InjectData(FirstPurchaseData data) override { data_ = data; }
    void InjectBalance(std::vector<RewardConfig> rows) override { rewards_ = std::move(rows); }

    bool IsRewarded() const { return data_.IsRewarded; }
    // The first row of reward 1000, or null.
    const RewardConfig* GetReward() const;
    // Sets the flag and saves it.
    void MarkRewarded();

    platform::Event<> OnSerialize{platform::EventErrorPolicy::LogAndContinue};

private:
    FirstPurchaseData data_;
    std::vector<RewardConfig> rewards_;
};
HF_TYPE(FirstPurchaseRewardModel, "Scripts.FirstPurchase.FirstPurchaseRewardModel",
        HF_BASES(framework::SceneModel, framework::ISerializable), .module = "Game")

} // namespace game
