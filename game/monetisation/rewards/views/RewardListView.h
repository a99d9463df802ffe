#pragma once
// A reward as a row of item cells, highest rarity first. Each cell shows the
// item's icon, its count (from two up) and the rarity's background, frame and
// light; a tap opens the item's description beside the cell. A reward with
// more items than MaxItems ends in a "more" button ("+" and the number left
// out, counting the button's own place) that asks for the full list. The row
// follows the reward's price while the view is enabled and keeps the price,
// discount and label texts up to date.
//
// The cell templates come from the reward catalogue's cell settings. A reward
// row naming an item the catalogue lacks gets a cell without an icon, logged
// with the reward id and the name.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/monetisation/rewards/PriceController.h"
#include "game/monetisation/rewards/views/ItemsUIEventController.h"
#include "game/monetisation/rewards/views/AbstractRewardsUIElement.h"

namespace platform {
class GameObject;
class Localize;
class Text;
}

namespace game {

class RewardViewBase;

class RewardListView : public AbstractRewardsUIElement,
                       public framework::IControllerHandler<ItemsUIEventController>,
                       public framework::IControllerHandler<PriceController> {
    HF_TYPE_BODY(RewardListView)
public:
    static constexpr const char* kTag = "[RewardListView]";

    void ListControllerHandlers(framework::ControllerHandlerList& list) override {
        AbstractRewardsUIElement::ListControllerHandlers(list);
        list.Add<ItemsUIEventController>(*this);
        list.Add<PriceController>(*this);
    }

    platform::WeakRef<platform::GameObject> container;
    platform::WeakRef<platform::GameObject> threeItemsParent;
    platform::WeakRef<platform::GameObject> sixItemsParent;
    platform::WeakRef<platform::GameObject> labelBadge;
    platform::WeakRef<platform::Localize> labelText;
    platform::WeakRef<platform::GameObject> discountBadge;
    platform::WeakRef<platform::Text> discountText;
    platform::WeakRef<platform::Text> priceText;
    platform::WeakRef<platform::Text> discountedPriceText;
    std::int32_t MaxItems = 8;
    platform::WeakRef<platform::GameObject> firstCellParent;
    platform::WeakRef<platform::GameObject> singleItemObject;
    platform::WeakRef<platform::GameObject> severalItemsObject;
    std::string labelTerm;

    void InitializeReward(std::int32_t rewardId, std::int32_t offerId) override;
    // The row of the items in their order, without price.
    void Initialize(const std::vector<RewardItem>& items);
    void Clear();

    // The cells made, in order (an item cell or the "more" button).
    const std::vector<platform::WeakRef<RewardViewBase>>& Cells() const { return cells_; }

protected:
    void Subscribe() override;
    void Unsubscribe() override;
    void OnDestroy() override;

private:
    void Build(const std::vector<RewardItem>& items);
    void Follow(std::shared_ptr<RewardEntity> entity);
    void StopFollowing();
    void OnPrice(double price);

    std::vector<platform::WeakRef<RewardViewBase>> cells_;
    std::shared_ptr<RewardEntity> followed_;
    bool listening_ = false;
};
HF_TYPE(RewardListView, "Scripts.Rewards.View.RewardListView", HF_BASES(AbstractRewardsUIElement), .module = "Game")
HF_RECORD_DERIVED(RewardListView, AbstractRewardsUIElement, container, threeItemsParent, sixItemsParent, labelBadge, labelText,
                  discountBadge, discountText, priceText, discountedPriceText, MaxItems, firstCellParent,
                  singleItemObject, severalItemsObject, labelTerm)

}  // namespace game
