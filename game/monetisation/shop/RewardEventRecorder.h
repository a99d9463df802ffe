#pragma once
// Takes the reward requests until the rewards controller that grants them is
// built: every RewardEvent is kept in order and logged.

#include <vector>

#include "framework/controllers/ModellessController.h"
#include "game/monetisation/shop/ShopEvents.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class RewardEventRecorder : public framework::ModellessSceneController {
    HF_TYPE_BODY(RewardEventRecorder)
public:
    void Subscribe() override;
    void Unsubscribe() override;

    const std::vector<RewardEvent>& Requests() const { return requests_; }

private:
    void OnReward(const RewardEvent& event);
    std::vector<RewardEvent> requests_;
};
HF_TYPE(RewardEventRecorder, "Scripts.Shop.RewardEventRecorder", HF_BASES(framework::ModellessSceneController),
        .module = "Game")

} // namespace game
