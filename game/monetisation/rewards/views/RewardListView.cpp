#include "game/monetisation/rewards/views/RewardListView.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "game/items/IItemBase.h"
#include "game/items/ItemController.h"
#include "game/monetisation/rewards/views/RewardActionButton.h"
#include "game/monetisation/rewards/views/RewardItemView.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/localization/Localize.h"
#include "platform/runtime/Log.h"
#include "platform/ui/widgets/Text.h"

namespace game {

namespace {

// The shortest text of a number: 25 for 25.0, 1.99 for 1.99.
std::string NumberText(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

void Show(const platform::WeakRef<platform::GameObject>& object, bool state) {
    if (platform::GameObject* target = object.Get()) target->SetActive(state);
}

}  // namespace

void RewardListView::InitializeReward(std::int32_t rewardId, std::int32_t offerId) {
    AbstractRewardsUIElement::InitializeReward(rewardId, offerId);
    const RewardProvider* rewards = Rewards();
    std::vector<RewardItem> items;
    if (rewards) items = rewards->GetRewardItems(rewardId);
    std::stable_sort(items.begin(), items.end(), [](const RewardItem& a, const RewardItem& b) {
        return static_cast<int>(a.Rare) > static_cast<int>(b.Rare);
    });
    StopFollowing();
    if (rewards)
        if (const auto found = rewards->RewardEntities().find(rewardId); found != rewards->RewardEntities().end())
            Follow(found->second);
    Clear();
    Build(items);
}

void RewardListView::Initialize(const std::vector<RewardItem>& items) {
    Clear();
    Build(items);
}

void RewardListView::Clear() {
    for (const auto& cell : cells_)
        if (RewardViewBase* view = cell.Get()) platform::Destroy(view->GetGameObject());
    cells_.clear();
}

void RewardListView::Build(const std::vector<RewardItem>& items) {
    Show(container, true);
    const RewardProvider* rewards = Rewards();
    const RewardViewCollection* assets = rewards ? &rewards->RewardAssetsCollection() : nullptr;
    const platform::Prefab* cellTemplate = assets ? assets->RewardView : nullptr;
    const platform::Prefab* moreTemplate = assets ? assets->LastRewardView : nullptr;
    ItemController* catalogue = ItemController::Controller();
    const std::size_t n = items.size();
    const std::size_t max = MaxItems > 0 ? static_cast<std::size_t>(MaxItems) : 0;
    for (std::size_t i = 0; i < n && i < max; ++i) {
        platform::GameObject* parent = (i == 0 && firstCellParent) ? firstCellParent.Get() : container.Get();
        if ((n == 3 || n == 6) && threeItemsParent && sixItemsParent)
            parent = n == 3 ? threeItemsParent.Get() : sixItemsParent.Get();
        platform::Transform* under = parent ? &parent->GetTransform() : nullptr;
        if (i == max - 1 && n > max) {
            if (!moreTemplate) {
                platform::Log::Error(std::string(kTag) + " No \"more\" button template", this);
                break;
            }
            platform::GameObject* made = platform::Instantiate(*moreTemplate, under);
            RewardActionButton* more = made ? made->GetComponent<RewardActionButton>() : nullptr;
            if (!more) break;
            const std::int32_t rewardId = items.front().RewardId;
            platform::WeakRef<RewardListView> self(this);
            more->Initialize("+" + std::to_string(n - max + 1), [self, rewardId] {
                if (RewardListView* view = self.Get())
                    if (ItemsUIEventController* events = view->IControllerHandler<ItemsUIEventController>::GetController())
                        events->ShowRewardItems(rewardId);
            });
            cells_.emplace_back(more);
            continue;
        }
        if (!cellTemplate) {
            platform::Log::Error(std::string(kTag) + " No reward cell template", this);
            break;
        }
        platform::GameObject* made = platform::Instantiate(*cellTemplate, under);
        RewardItemView* cell = made ? made->GetComponent<RewardItemView>() : nullptr;
        if (!cell) break;
        const RewardItem& item = items[i];
        const IItemBase* definition = catalogue ? catalogue->GetItemConfigByName(item.ItemName) : nullptr;
        if (!definition)
            platform::Log::Warning(std::string(kTag) + " Reward " + std::to_string(item.RewardId) +
                                       ": no item named \"" + item.ItemName + "\"; its cell has no icon",
                                   this);
        platform::WeakRef<RewardListView> self(this);
        platform::WeakRef<RewardItemView> at(cell);
        const std::string name = item.ItemName;
        cell->Initialize(item.Count >= 2 ? std::to_string(item.Count) : std::string(),
                         [self, at, name] {
                             RewardListView* view = self.Get();
                             RewardItemView* tapped = at.Get();
                             if (!view || !tapped) return;
                             if (ItemsUIEventController* events =
                                     view->IControllerHandler<ItemsUIEventController>::GetController())
                                 events->ShowItemDescription(name, &tapped->GetGameObject().GetTransform());
                         },
                         definition ? definition->ItemIcon() : nullptr, rewards->GetRewardSprite(item));
        const RarityStyle* style = rewards->GetRarityStyle(item);
        cell->SetRareColor(style ? std::optional<platform::Color>(style->FrameColor) : std::nullopt);
        cell->SetLight(nullptr, style ? std::optional<platform::Color>(style->LightColor) : std::nullopt);
        cells_.emplace_back(cell);
    }
    if (n >= 1) {
        if (singleItemObject && severalItemsObject) {
            Show(singleItemObject, n == 1);
            Show(severalItemsObject, n != 1);
        }
    } else {
        Show(container, false);
    }
}

void RewardListView::Follow(std::shared_ptr<RewardEntity> entity) {
    followed_ = std::move(entity);
    if (!followed_) return;
    followed_->AddOnChangePrice({this, &RewardListView::OnPrice});
    listening_ = true;
}

void RewardListView::StopFollowing() {
    if (followed_ && listening_) followed_->RemoveOnChangePrice({this, &RewardListView::OnPrice});
    listening_ = false;
    followed_.reset();
}

void RewardListView::Subscribe() {
    AbstractRewardsUIElement::Subscribe();
    if (followed_ && !listening_) {
        followed_->AddOnChangePrice({this, &RewardListView::OnPrice});
        listening_ = true;
    }
}

void RewardListView::Unsubscribe() {
    AbstractRewardsUIElement::Unsubscribe();
    if (followed_ && listening_) followed_->RemoveOnChangePrice({this, &RewardListView::OnPrice});
    listening_ = false;
}

void RewardListView::OnDestroy() {
    StopFollowing();
    AbstractRewardsUIElement::OnDestroy();
}

void RewardListView::OnPrice(double price) {
    const RewardProvider* rewards = Rewards();
    if (!rewards || !followed_) return;
    const RewardConfig row = rewards->GetPivot(followed_->RewardId);
    if (labelBadge) {
        if (platform::Localize* label = labelText.Get()) label->SetTerm(labelTerm);
        Show(discountBadge, row.Discount > 0.0f);
        Show(labelBadge, !labelTerm.empty());
    }
    if (row.Currency == RewardCurrency::Free) return;
    const PriceController* prices = IControllerHandler<PriceController>::GetController();
    const std::string prefix = prices ? prices->GetPriceText(row.RewardId) : std::string();
    const double percent = static_cast<double>(row.Discount * 100.0f - 100.0f);
    const float discounted = row.Discount * static_cast<float>(price);
    if (platform::Text* text = discountText.Get()) text->SetText("+ " + NumberText(percent) + "%");
    if (platform::Text* text = priceText.Get()) text->SetText(prefix + " " + NumberText(price));
    if (platform::Text* text = discountedPriceText.Get()) text->SetText(prefix + NumberText(discounted));
}

}  // namespace game
