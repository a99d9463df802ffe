/*
 * Turns reward ids, or a ready list of items, into a row of instantiated cells. InitializeReward
 * passes through ShowOfferRewards, which gathers and sorts the items, and ShowItems then builds
 * the cells from that list. Both showing methods first bind a loose row and clear the old cells,
 * so the same row can be filled again and again. Cells are remembered by weak reference in cells_,
 * while items_ keeps the list last given to ShowItems, and Clear does not touch it.
 */
#include "game/monetisation/shop/ui/RewardsUIElement.h"

#include <algorithm>
#include <optional>
#include <string>

#include "framework/core/ArchitectureCore.h"
#include "framework/controllers/ControllersManager.h"
#include "game/crafting/RewardProvider.h"
#include "game/items/IItemBase.h"
#include "game/items/ItemController.h"
#include "game/monetisation/rewards/views/DescribeOnTap.h"
#include "game/monetisation/rewards/views/LooseRewardControllers.h"
#include "game/monetisation/rewards/views/RewardActionButton.h"
#include "game/monetisation/rewards/views/RewardItemView.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"

namespace game {
namespace {

platform::Transform* Under(const platform::WeakRef<platform::GameObject>& parent) {
    platform::GameObject* object = parent.Get();
    return object ? &object->GetTransform() : nullptr;
}

// Null without a template or when the copy does not carry a T, so callers must check before using
// the result.
template <class T>
T* Make(const platform::Prefab* source, platform::Transform* under) {
    if (!source) return nullptr;
    platform::GameObject* made = platform::Instantiate(*source, under);
    return made ? made->GetComponent<T>() : nullptr;
}

}  // namespace

void RewardsUIElement::Inject() {
    AbstractRewardsUIElement::Inject();
    TakeAssetTemplates();
}

void RewardsUIElement::TakeAssetTemplates() {
    const RewardProvider* rewards = Rewards();
    if (!rewards) return;
    const RewardViewCollection& assets = rewards->RewardAssetsCollection();
    // A template the assets lack keeps the one already set on the row. The cast only fits the
    // mutable field type; Make takes the prefab as const again.
    if (assets.FirstRewardView) firstCellTemplate = const_cast<platform::Prefab*>(assets.FirstRewardView);
    if (assets.RewardView) cellTemplate = const_cast<platform::Prefab*>(assets.RewardView);
    if (assets.LastRewardView) moreTemplate = const_cast<platform::Prefab*>(assets.LastRewardView);
}

void RewardsUIElement::BindIfLoose() {
    // Whatever of the two the game has; a row without them shows its items without templates.
    if (BindLooseRewardControllers(*this)) TakeAssetTemplates();
}

void RewardsUIElement::InitializeReward(std::int32_t rewardId, std::int32_t offerId) {
    // The braces make a list holding this one id: reward 7 becomes [7], not seven entries.
    ShowOfferRewards({rewardId}, offerId);
}

void RewardsUIElement::ShowOfferRewards(const std::vector<std::int32_t>& rewardIds, std::int32_t /*offerId*/) {
    // Must come before Rewards() is read below, or a loose row would find no provider on its first
    // use and gather nothing.
    BindIfLoose();
    Clear();
    std::vector<RewardItem> items;
    if (const RewardProvider* rewards = Rewards())
        for (std::int32_t id : rewardIds)
            for (const RewardItem& item : rewards->GetRewardItems(id)) items.push_back(item);
    // A higher enum value goes first, and the stable sort keeps items of equal rarity in the order
    // the rewards list them. ShowItems itself does not sort, so a direct caller decides the order.
    std::stable_sort(items.begin(), items.end(), [](const RewardItem& a, const RewardItem& b) {
        return static_cast<int>(a.Rare) > static_cast<int>(b.Rare);
    });
    ShowItems(items);
}

const platform::Sprite* RewardsUIElement::RaritySprite(RewardRarity rare) const {
    const std::string name = RarityName(rare);
    for (const platform::Sprite* sprite : raritySprites)
        if (sprite && sprite->Name() == name) return sprite;
    return nullptr;
}

void RewardsUIElement::ShowItems(const std::vector<RewardItem>& items) {
    BindIfLoose();
    Clear();
    items_ = items;
    const RewardProvider* rewards = Rewards();
    ItemController* catalogue = ItemController::Controller();
    const int m = maxItemsCount;
    const int n = static_cast<int>(items_.size());
    int i = 0;
    for (const RewardItem& item : items_) {
        if (i >= m) break;
        // A row limited to one cell uses the ordinary parent and template even when a first-cell
        // parent is set.
        const bool first = i == 0 && m != 1 && firstCellParent;
        platform::Transform* under = first ? Under(firstCellParent) : Under(cellParent);
        const platform::Prefab* source = first ? firstCellTemplate : cellTemplate;
        // Only an overflowing list gets the button: with n below m, i never reaches m - 1, and n
        // equal to m is ruled out here. For m = 4 and n = 6, three slots go to items and the label
        // reads "+3" (6 - 4 + 1), which counts the item whose slot the button took.
        if (i == m - 1 && n != m && m != 1) {
            if (RewardActionButton* more = Make<RewardActionButton>(moreTemplate, under)) {
                ItemsUIEventController::Entries entries;
                for (const RewardItem& shown : items_)
                    entries.push_back({shown.Count, shown.Rare,
                                       catalogue ? catalogue->GetItemConfigByName(shown.ItemName) : nullptr});
                platform::WeakRef<RewardsUIElement> self(this);
                // The entries are copied into the callback and cover the whole list, including
                // items already visible as cells. The weak reference turns a tap into nothing once
                // the row is gone.
                more->Initialize("+" + std::to_string(n - m + 1), [self, entries] {
                    if (RewardsUIElement* view = self.Get())
                        if (auto* events = view->IControllerHandler<ItemsUIEventController>::GetController())
                            events->ShowItems(entries);
                });
                cells_.emplace_back(more);
            }
            ++i;
            continue;
        }
        const IItemBase* definition = catalogue ? catalogue->GetItemConfigByName(item.ItemName) : nullptr;
        // i does not advance here, so the next known item takes this slot, including the
        // first-cell slot while i is still 0. Without a catalogue every item is skipped.
        if (!definition) continue;
        RewardItemView* cell = Make<RewardItemView>(source, under);
        if (!cell) {
            ++i;
            continue;
        }
        cell->Initialize(item.Count < 2 ? std::string() : std::to_string(item.Count),
                         DescribeOnTap(*this, *cell, item.ItemName), definition->ItemIcon(), RaritySprite(item.Rare));
        const RarityStyle* style = rewards ? rewards->GetRarityStyle(item) : nullptr;
        cell->SetRareColor(style ? std::optional<platform::Color>(style->FrameColor) : std::nullopt);
        cell->SetLight(nullptr, style ? std::optional<platform::Color>(style->LightColor) : std::nullopt);
        cells_.emplace_back(cell);
        ++i;
    }
    if (!fillEmpty) return;
    const RewardViewCollection* assets = rewards ? &rewards->RewardAssetsCollection() : nullptr;
    // Counts the cells actually made, so slots whose cell could not be created are filled too. The
    // break matters: without a new cell the size would stop growing and the loop would never end.
    while (static_cast<int>(cells_.size()) < m) {
        RewardItemView* empty = Make<RewardItemView>(cellTemplate, Under(cellParent));
        if (!empty) break;
        empty->Initialize("", nullptr, assets ? assets->VoidSprite : nullptr, assets ? assets->RareVoidSprite : nullptr);
        cells_.emplace_back(empty);
    }
}

std::vector<RewardViewBase*> RewardsUIElement::Cells() const {
    std::vector<RewardViewBase*> cells;
    for (const auto& slot : cells_)
        if (RewardViewBase* cell = slot.Get()) cells.push_back(cell);
    return cells;
}

void RewardsUIElement::Clear() {
    for (const auto& slot : cells_)
        if (RewardViewBase* cell = slot.Get()) platform::Destroy(cell->GetGameObject());
    cells_.clear();
}

void RewardsUIElement::OnDestroy() { cells_.clear(); }

}  // namespace game
