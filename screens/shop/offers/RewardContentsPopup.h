#pragma once
// Every item of a reward in a grid of reward cells: a count from two up, the
// item's icon and rarity, and a tap that asks for the item's description. The
// last row is completed with empty cells; the close button hides the popup
// and destroys its cells.

#include <cstdint>
#include <vector>

#include "framework/views/UIPanel.h"
#include "game/crafting/RewardProvider.h"
#include "game/monetisation/rewards/RewardsController.h"
#include "game/monetisation/rewards/views/ItemsUIEventController.h"
#include "game/monetisation/rewards/views/RewardItemView.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/layout/GridLayoutGroup.h"
#include "platform/ui/widgets/Button.h"

namespace game::shop {

class RewardContentsPopup : public framework::UIPanel,
                            public framework::IControllerHandler<RewardsController>,
                            public framework::IControllerHandler<ItemsUIEventController> {
    HF_TYPE_BODY(RewardContentsPopup)
public:
    platform::WeakRef<platform::GridLayoutGroup> grid;
    platform::WeakRef<platform::Button> closeButton;

    void ListControllerHandlers(framework::ControllerHandlerList& list) override;

    void ShowReward(std::int32_t rewardId);
    void ShowItems(const std::vector<RewardItem>& items);
    void Close();

    int RowSize() const { return rowSize_; }
    const std::vector<platform::WeakRef<RewardItemView>>& Cells() const { return cells_; }

protected:
    void OnStarted() override;
    void OnDestroy() override;
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    // Outside a bound tree the popup takes the game's controllers itself.
    void BindIfLoose();
    const RewardProvider* Rewards() const;
    RewardItemView* MakeCell();
    void Clear();

    int rowSize_ = 4;
    bool initialized_ = false;
    bool listening_ = false;
    std::vector<platform::WeakRef<RewardItemView>> cells_;
};
HF_TYPE(RewardContentsPopup, "Survival.Offers.RewardContentsPopup", HF_BASES(framework::UIPanel), .module = "Game")
HF_RECORD_DERIVED(RewardContentsPopup, framework::UIPanel, grid, closeButton)

}  // namespace game::shop
