#pragma once
// The items a box can yield (or a given list, such as the items just won),
// sorted by rarity, as cells under the content: at most `maximum` places
// (0: no limit), the last place a "+N" cell that fires showAll when
// `showMore` is set and more items are left, and empty cells up to the maximum
// when `fillEmpty` is set. A click on an item cell asks for the item's details;
// a click on a box's "+N" cell also shows all the box's items in the item list.

#include <string>
#include <vector>

#include "platform/ui/SceneEvent.h"
#include "game/monetisation/rewards/views/ItemsUIEventController.h"
#include "screens/lootbox/LootboxPanel.h"

namespace platform {
class Transform;
}

namespace game::lootbox {

class LootboxRewardsView : public LootboxPanel, public framework::IControllerHandler<ItemsUIEventController> {
    HF_TYPE_BODY(LootboxRewardsView)
public:
    void Initialize(const LootboxConfig& config) override;
    void Initialize(const std::vector<LootboxItem>& items, std::int32_t lootboxId);
    void ListControllerHandlers(framework::ControllerHandlerList& list) override;
    // Gives every cell back.
    void Clear();

    std::size_t ShownCellCount() const { return cells_.size(); }
    LootboxItemView* MoreCell() const { return more_.Get(); }

    platform::SceneEvent<> showAll;
    platform::WeakRef<platform::Transform> content;
    int maximum = 0;
    bool fillEmpty = false;
    bool showMore = false;
    std::string cellKey = LootboxAssetController::kCellKey;
    std::string moreCellKey = LootboxAssetController::kMoreCellKey;
    bool ascending = false;

protected:
    using LootboxPanel::Initialize;

private:
    void Show(std::vector<LootboxItem>& items);
    void Place(LootboxItemView& cell);
    // Fires showAll; a box's "+N" also asks the item-list panel for the whole box.
    void ShowAll();

    std::vector<platform::WeakRef<LootboxItemView>> cells_;
    platform::WeakRef<LootboxItemView> more_;
    // The box whose items show; -1 for a given list.
    std::int32_t shownBox_ = -1;
    static std::vector<LootboxItem>& Scratch();
};
HF_TYPE(LootboxRewardsView, "Scripts.Lootbox.View.LootboxRewardsView", HF_BASES(LootboxPanel), .module = "Game")
HF_RECORD_DERIVED(LootboxRewardsView, framework::UIContainer, showAll, content, maximum, fillEmpty, showMore, cellKey,
                  moreCellKey, ascending)

} // namespace game::lootbox
