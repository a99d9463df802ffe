/*
 * Shows the contents of a reward as a grid of item cells in a panel that starts hidden. ShowReward
 * looks up the items of a reward id and hands them to ShowItems, which rebuilds the cells and
 * opens the panel; Close hides it and destroys them. The cell prefab and the rarity looks come
 * from the rewards controller, so OnStarted and both show methods call BindIfLoose first. The
 * flags initialized_ and listening_ keep OnStarted from repeating steps already done.
 */
#include "screens/shop/offers/RewardContentsPopup.h"

#include <optional>
#include <string>

#include "framework/controllers/ControllersManager.h"
#include "framework/core/ArchitectureCore.h"
#include "game/items/IItemBase.h"
#include "game/items/ItemController.h"
#include "game/monetisation/rewards/views/DescribeOnTap.h"
#include "game/monetisation/rewards/views/LooseRewardControllers.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"

namespace game::shop {

void RewardContentsPopup::ListControllerHandlers(framework::ControllerHandlerList& list) {
    UIPanel::ListControllerHandlers(list);
    list.Add<RewardsController>(*this);
    list.Add<ItemsUIEventController>(*this);
}

void RewardContentsPopup::OnStarted() {
    BindIfLoose();
    if (!initialized_) Initialize();
    if (!listening_) Subscribe();
}

void RewardContentsPopup::OnDestroy() {
    if (listening_) Unsubscribe();
}

void RewardContentsPopup::Initialize() {
    UIPanel::Initialize();
    initialized_ = true;
    // The layout's constraint count serves as the number of cells per row when ShowItems pads the
    // last row.
    if (platform::GridLayoutGroup* layout = grid.Get()) rowSize_ = layout->constraintCount;
    SetActive(false);
}

void RewardContentsPopup::Subscribe() {
    UIPanel::Subscribe();
    // The flag keeps a second call from adding Close twice; Unsubscribe mirrors it, so the
    // listener is removed only while listening.
    if (platform::Button* button = closeButton.Get(); button && !listening_)
        button->onClick.AddListener({this, &RewardContentsPopup::Close});
    listening_ = true;
}

void RewardContentsPopup::Unsubscribe() {
    UIPanel::Unsubscribe();
    if (platform::Button* button = closeButton.Get(); button && listening_)
        button->onClick.RemoveListener({this, &RewardContentsPopup::Close});
    listening_ = false;
}

void RewardContentsPopup::BindIfLoose() { BindLooseRewardControllers(*this); }

const RewardProvider* RewardContentsPopup::Rewards() const {
    const RewardsController* controller = IControllerHandler<RewardsController>::GetController();
    return controller ? controller->GetModel() : nullptr;
}

RewardItemView* RewardContentsPopup::MakeCell() {
    const RewardProvider* rewards = Rewards();
    const platform::Prefab* source = rewards ? rewards->RewardAssetsCollection().RewardView : nullptr;
    platform::GameObject* layout = grid.Get() ? &grid->GetGameObject() : nullptr;
    // Without a rewards model, a cell prefab or a grid no cell can be made. Callers stop at the
    // first null, as the next call would meet the same lack.
    if (!source || !layout) return nullptr;
    platform::GameObject* made = platform::Instantiate(*source, &layout->GetTransform());
    RewardItemView* cell = made ? made->GetComponent<RewardItemView>() : nullptr;
    if (!cell) {
        if (made) platform::Destroy(*made);
        return nullptr;
    }
    made->GetTransform().SetLocalScale({1, 1, 1});
    cells_.emplace_back(cell);
    return cell;
}

void RewardContentsPopup::ShowReward(std::int32_t rewardId) {
    // Needed before Rewards(), which gives null until a rewards controller is bound; the reward
    // would then look empty.
    BindIfLoose();
    const RewardProvider* rewards = Rewards();
    // Copied: the catalogue may be reloaded while the cells are made.
    const std::vector<RewardItem> items = rewards ? rewards->GetRewardItems(rewardId) : std::vector<RewardItem>{};
    ShowItems(items);
}

void RewardContentsPopup::ShowItems(const std::vector<RewardItem>& items) {
    BindIfLoose();
    Clear();
    const RewardProvider* rewards = Rewards();
    ItemController* catalogue = ItemController::Controller();
    for (const RewardItem& item : items) {
        RewardItemView* cell = MakeCell();
        if (!cell) break;
        const IItemBase* definition = catalogue ? catalogue->GetItemConfigByName(item.ItemName) : nullptr;
        // A count of 1 or less is left blank, 2 or more is printed. An item without a definition
        // still gets its cell, only without an icon.
        cell->Initialize(item.Count < 2 ? std::string() : std::to_string(item.Count),
                         DescribeOnTap(*this, *cell, item.ItemName),
                         definition ? definition->ItemIcon() : nullptr,
                         rewards ? rewards->GetRaritySprite(item.Rare) : nullptr);
        const RarityStyle* style = rewards ? rewards->GetRarityStyle(item) : nullptr;
        cell->SetRareColor(style ? std::optional<platform::Color>(style->FrameColor) : std::nullopt);
        cell->SetLight(style ? style->Sprite : nullptr,
                       style ? std::optional<platform::Color>(style->LightColor) : std::nullopt);
    }
    // Fills the last row with empty cells: 6 items in rows of 4 leave 6 % 4 = 2, so two are added,
    // while 8 items need none. The break matters: a failed MakeCell leaves the size unchanged, and
    // the loop would never end.
    while (rowSize_ > 0 && cells_.size() % static_cast<std::size_t>(rowSize_) != 0) {
        RewardItemView* empty = MakeCell();
        if (!empty) break;
        empty->Initialize("", nullptr, nullptr, nullptr);
    }
    SetActive(true);
}

void RewardContentsPopup::Close() {
    SetActive(false);
    Clear();
}

void RewardContentsPopup::Clear() {
    for (const auto& ref : cells_)
        if (RewardItemView* cell = ref.Get()) platform::Destroy(cell->GetGameObject());
    cells_.clear();
}

}  // namespace game::shop
