#pragma once
// A reward's items as a row of cells, rarest first: at most maxItemsCount
// cells, the last of them a "+N" button that opens the whole list when the
// items do not fit, and empty cells up to the maximum when fillEmpty is set.
// Items the catalogue does not know take no cell. A tap on a cell asks for
// the item's description. Templates come from the reward assets of the bound
// rewards controller when it has them.

#include <cstdint>
#include <vector>

#include "game/items/RewardRows.h"
#include "game/monetisation/rewards/views/ItemsUIEventController.h"
#include "game/monetisation/rewards/views/AbstractRewardsUIElement.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class GameObject;
class Prefab;
class Sprite;
}  // namespace platform

namespace game {

class RewardViewBase;

class RewardsUIElement : public AbstractRewardsUIElement, public framework::IControllerHandler<ItemsUIEventController> {
    HF_TYPE_BODY(RewardsUIElement)
public:
    static constexpr const char* kTag = "[RewardsUIElement]";

    void ListControllerHandlers(framework::ControllerHandlerList& list) override {
        AbstractRewardsUIElement::ListControllerHandlers(list);
        list.Add<ItemsUIEventController>(*this);
    }

    platform::Prefab* firstCellTemplate = nullptr;
    platform::Prefab* cellTemplate = nullptr;
    platform::Prefab* moreTemplate = nullptr;
    bool fillEmpty = true;
    std::int32_t maxItemsCount = 4;
    platform::WeakRef<platform::GameObject> firstCellParent;
    platform::WeakRef<platform::GameObject> cellParent;
    // Named after the RewardRarity values.
    std::vector<platform::Sprite*> raritySprites;

    // The items of one reward; the stored reward id and the children are left alone.
    void InitializeReward(std::int32_t rewardId, std::int32_t offerId) override;
    void ShowOfferRewards(const std::vector<std::int32_t>& rewardIds, std::int32_t offerId);
    void ShowItems(const std::vector<RewardItem>& items);
    void SetMaxItems(std::int32_t count) { maxItemsCount = count; }
    void Clear();
    // The first-cell, cell and "+N" templates of the reward assets, where they have them.
    void TakeAssetTemplates();

    const std::vector<RewardItem>& Items() const { return items_; }
    // The cells made, in order: item cells, the "+N" button, empty cells.
    std::vector<RewardViewBase*> Cells() const;

protected:
    void Inject() override;
    void OnDestroy() override;

private:
    // A row outside any UI tree (a HUD window's row) takes the game's rewards
    // and item-list controllers the first time it shows something.
    void BindIfLoose();
    const platform::Sprite* RaritySprite(RewardRarity rare) const;

    std::vector<platform::WeakRef<RewardViewBase>> cells_;
    std::vector<RewardItem> items_;
};
HF_TYPE(RewardsUIElement, "Scripts.Shop.View.RewardsUIElement", HF_BASES(AbstractRewardsUIElement), .module = "Game")
HF_RECORD_DERIVED(RewardsUIElement, AbstractRewardsUIElement, firstCellTemplate, cellTemplate, moreTemplate, fillEmpty,
                  maxItemsCount, firstCellParent, cellParent, raritySprites)

}  // namespace game
