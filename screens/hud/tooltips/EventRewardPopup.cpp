/*
 * Show hides the cells, fills the live ones in reward order with a picture from IconOf and the
 * amount, then lets the base popup write the title and place itself.
 */
#include "screens/hud/tooltips/EventRewardPopup.h"

#include <string>

#include "game/items/IItemBase.h"
#include "game/items/ItemController.h"
#include "platform/assets/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Log.h"
#include "screens/hud/rewards/RewardIconCatalog.h"

namespace game::hud {

const platform::Sprite* EventRewardPopup::IconOf(std::int32_t itemId) const {
    ItemController* items = ItemController::Controller();
    // Negative ids are turned away before the cast, which would make -1 into 4294967295.
    const IItemBase* item = items && itemId >= 0 ? items->TryGetItemConfig(static_cast<std::uint32_t>(itemId)) : nullptr;
    if (item && item->ItemIcon()) return item->ItemIcon();
    // A known item without a picture is a content gap, not an error of the caller.
    if (!item)
        platform::Log::Warning(GetGameObject().Name() + " : NO REWARD (" + std::to_string(itemId) +
                               ") ICON IN DATABASE; the default icon is shown");
    // An assigned catalogue wins over the loaded resource; with neither, the result is null and
    // the cell gets no picture.
    const RewardIconCatalog* catalog =
        iconCatalog ? iconCatalog : platform::Resources::Load<RewardIconCatalog>(RewardIconCatalog::kResource);
    return catalog ? catalog->DefaultIcon() : nullptr;
}

void EventRewardPopup::Show(const std::vector<EventReward>& rewards, platform::Vector3 worldPosition) {
    // Clearing first keeps cells from a longer, earlier list from staying visible.
    for (auto& cell : rewardCells)
        if (ItemIconCountView* view = cell.Get()) view->GetGameObject().SetActive(false);
    std::size_t next = 0;
    for (const EventReward& reward : rewards) {
        while (next < rewardCells.size() && !rewardCells[next]) ++next;
        // Empty references use up no reward: with five rewards and four cells, one of them dead,
        // three are shown.
        if (next == rewardCells.size()) {
            platform::Log::Warning(GetGameObject().Name() + ": " + std::to_string(rewards.size()) + " rewards and " +
                                   std::to_string(rewardCells.size()) + " cells; the rest are left out");
            break;
        }
        ItemIconCountView& view = *rewardCells[next++].Get();
        view.Set(IconOf(reward.itemId), reward.amount);
        view.GetGameObject().SetActive(true);
    }
    // Placement comes last because the base rebuilds the layout, which should see the final set of
    // active cells.
    TooltipPopup::Show(platform::LocalizationManager::GetTranslation(kTitleKey), worldPosition);
}

}  // namespace game::hud
