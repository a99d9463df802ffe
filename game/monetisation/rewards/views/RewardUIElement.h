#pragma once
// A slot that shows one item of a reward: its icon and, from two up, its
// count. Initialize passes on to its child slots first.

#include <cstdint>
#include <vector>

#include "framework/views/UIPanel.h"
#include "game/monetisation/rewards/RewardsController.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Image;
class Text;
}

namespace game {

class RewardUIElement : public framework::UIPanel, public framework::IControllerHandler<RewardsController> {
    HF_TYPE_BODY(RewardUIElement)
public:
    void ListControllerHandlers(framework::ControllerHandlerList& list) override {
        UIPanel::ListControllerHandlers(list);
        list.Add<RewardsController>(*this);
    }

    platform::WeakRef<platform::Image> icon;
    platform::WeakRef<platform::Text> count;
    std::vector<platform::WeakRef<RewardUIElement>> childElements;

    // The panel's own Initialize stays callable beside the reward form.
    using framework::UIPanel::Initialize;
    // Shows item `index` of the reward; an index the reward lacks empties the slot.
    virtual void Initialize(std::int32_t rewardId, std::int32_t index, std::int32_t offerId);

protected:
    // Item `index` of the reward in catalogue order, or null when the reward lacks it.
    const RewardItem* ItemAt(std::int32_t rewardId, std::int32_t index) const;
};
HF_TYPE(RewardUIElement, "Scripts.Shop.View.RewardUIElement", HF_BASES(framework::UIPanel), .module = "Game")
HF_RECORD_DERIVED(RewardUIElement, framework::UIPanel, icon, count, childElements)

}  // namespace game
