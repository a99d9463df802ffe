/*
 * Collects the items of one or more rewards from the reward provider, cuts the list to a slot
 * count and writes it into a label. The public calls all end in ShowItems, which also keeps the
 * list for Shown.
 */
#include "screens/hud/meta/RewardItemsPanel.h"

#include "framework/core/ArchitectureCore.h"
#include "framework/models/ModelManager.h"
#include "game/crafting/RewardProvider.h"

namespace game::hud {
namespace {

std::vector<RewardItem> ItemsOf(std::int32_t rewardId) {
    framework::ArchitectureCore* core = framework::ArchitectureCore::Instance();
    framework::ModelManager* models = core ? core->GetModelManager() : nullptr;
    const RewardProvider* rewards = models ? models->Get<RewardProvider>() : nullptr;
    // Without a core, model manager or provider the list is empty, and the label is then cleared.
    return rewards ? rewards->GetRewardItems(rewardId) : std::vector<RewardItem>();
}

}  // namespace

void RewardItemsPanel::ShowItems(std::vector<RewardItem> items) {
    shown_ = std::move(items);
    std::string text;
    for (const RewardItem& item : shown_) {
        if (!text.empty()) text += "\n";
        text += item.ItemName + " x" + std::to_string(item.Count);
    }
    if (platform::Text* out = label.Get()) out->SetText(text);
}

void RewardItemsPanel::InitializeReward(std::int32_t rewardId, std::int32_t slots) {
    ShowOfferRewards({rewardId}, slots);
}

void RewardItemsPanel::ShowOfferRewards(const std::vector<std::int32_t>& rewardIds, std::int32_t slots) {
    std::vector<RewardItem> items;
    for (std::int32_t id : rewardIds)
        for (RewardItem& item : ItemsOf(id)) items.push_back(std::move(item));
    // The limit covers the joined list, not each reward: two rewards of 3 items with 4 slots show
    // 3 and 1. A negative count means no limit.
    if (slots >= 0 && items.size() > static_cast<std::size_t>(slots)) items.resize(static_cast<std::size_t>(slots));
    ShowItems(std::move(items));
}

}  // namespace game::hud
