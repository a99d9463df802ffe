#pragma once
// Opens the purchase-successful window over what a purchase gave: a granted
// pack that holds an item asking to be announced shows the pack's items the
// catalogue knows (the window opens even when none is known, with its items
// hidden); a loot-box result shows the box list instead. Loot-box rewards
// never open it, and a failed purchase closes it.

#include <cstdint>
#include <vector>

#include "framework/views/UIContainer.h"
#include "game/items/RewardRows.h"
#include "game/loot/lootbox/LootboxTypes.h"
#include "game/monetisation/rewards/RewardsController.h"
#include "game/monetisation/rewards/views/RewardListView.h"
#include "platform/codec/Record.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "screens/lootbox/LootboxListView.h"

namespace game::shop {

class PurchaserView;

class PurchaserCallbackUIController : public framework::UIContainer,
                                      public framework::IControllerHandler<RewardsController> {
    HF_TYPE_BODY(PurchaserCallbackUIController)
public:
    void ListControllerHandlers(framework::ControllerHandlerList& list) override {
        UIContainer::ListControllerHandlers(list);
        list.Add<RewardsController>(*this);
    }

    platform::WeakRef<PurchaserView> infoWindow;
    platform::WeakRef<lootbox::LootboxListView> lootboxList;
    platform::WeakRef<RewardListView> rewardList;

    void OnRewardGranted(const RewardConfig& reward);
    void ShowLootboxResult(std::int32_t count, const LootboxConfig& config);
    void OnPurchaseFailed(const std::string& reason);
    void Clear();

    const std::vector<RewardItem>& ShownItems() const { return shownItems_; }

protected:
    void Initialize() override;
    void Subscribe() override;
    void OnDestroy() override;

private:
    void Listen();
    void HideInfo();

    std::vector<OwnedLootbox> shownBoxes_;
    std::vector<RewardItem> shownItems_;
    platform::Connection rewarded_;
};
HF_TYPE(PurchaserCallbackUIController, "Scripts.Shop.View.PurchaserCallbackUIController",
        HF_BASES(framework::UIContainer), .module = "Game")
HF_RECORD_DERIVED(PurchaserCallbackUIController, framework::UIContainer, infoWindow, lootboxList, rewardList)

}  // namespace game::shop
