#pragma once
// The base of composite reward views: it holds the rewards controller (whose
// model is the reward catalogue) and child reward views; InitializeReward
// keeps the reward id and passes the call to every child.

#include <cstdint>
#include <vector>

#include "framework/views/UIPanel.h"
#include "game/monetisation/rewards/RewardsController.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class AbstractRewardsUIElement : public framework::UIPanel, public framework::IControllerHandler<RewardsController> {
    HF_TYPE_BODY(AbstractRewardsUIElement)
public:
    void ListControllerHandlers(framework::ControllerHandlerList& list) override {
        UIPanel::ListControllerHandlers(list);
        list.Add<RewardsController>(*this);
    }

    std::vector<platform::WeakRef<AbstractRewardsUIElement>> childViews;

    virtual void InitializeReward(std::int32_t rewardId, std::int32_t offerId);
    // The id of the last InitializeReward; -1 before any.
    std::int32_t RewardID() const { return rewardId_; }

protected:
    // The reward catalogue of the bound rewards controller, or null.
    const RewardProvider* Rewards() const;

private:
    std::int32_t rewardId_ = -1;
};
HF_TYPE(AbstractRewardsUIElement, "Scripts.Shop.View.AbstractRewardsUIElement", HF_BASES(framework::UIPanel), .module = "Game")
HF_RECORD_DERIVED(AbstractRewardsUIElement, framework::UIPanel, childViews)

}  // namespace game
