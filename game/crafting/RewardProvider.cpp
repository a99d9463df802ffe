#include "game/crafting/RewardProvider.h"

#include "platform/assets/Sprite.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"

namespace game {

void RewardProvider::Initialize() {
    framework::Model::Initialize();
    holders_.clear();
    entities_.clear();
    for (const RewardConfig& config : rewardConfigs_) {
        holders_.emplace_back(config, rewardItems_);
        entities_.insert_or_assign(config.RewardId, holders_.back().Entity());
    }
}

RewardConfig RewardProvider::GetPivot(std::int32_t rewardId) const {
    const RewardConfig* found = nullptr;
    for (const RewardConfig& config : rewardConfigs_) {
        if (config.RewardId != rewardId) continue;
        // Two rows of one id are bad balance data (the content check refuses them):
        // the caller is told, rather than handed an empty reward.
        if (found) throw platform::InvalidOperationError("Multiple entity founded " + std::to_string(rewardId));
        found = &config;
    }
    return found ? *found : RewardConfig{};
}

const std::vector<RewardItem>& RewardProvider::GetRewardItems(std::int32_t rewardId) const {
    const auto found = entities_.find(rewardId);
    return found == entities_.end() ? empty_ : found->second->Items();
}

const platform::Sprite* RewardProvider::GetRaritySprite(RewardRarity rare) const {
    const std::string name = RarityName(rare);
    const platform::Sprite* found = nullptr;
    for (const platform::Sprite* sprite : assets_.RareSprite) {
        if (!sprite || sprite->Name() != name) continue;
        if (found) {
            platform::Log::Exception(platform::InvalidOperationError("Two rarity sprites named " + name));
            return nullptr;
        }
        found = sprite;
    }
    return found;
}

const platform::Sprite* RewardProvider::GetRewardSprite(const RewardItem& rewardItem) const {
    const platform::Sprite* sprite = GetRaritySprite(rewardItem.Rare);
    return sprite ? sprite : assets_.VoidSprite;
}

const RarityStyle* RewardProvider::GetRarityStyleByRare(RewardRarity rare) const {
    const std::string name = RarityName(rare);
    for (const RarityStyle& style : assets_.RareColor)
        if (style.Rare == name) return &style;
    return nullptr;
}

std::int32_t RewardProvider::GetItemValue(std::int32_t itemId) const {
    if (!hasItemValues_) {
        platform::Log::Error("ItemValue Balance == null");
        return -1;
    }
    for (const ItemValueBalance& row : itemValues_)
        if (row.Id == itemId) return row.Value;
    platform::Log::Error("ItemValue balance not found for Id " + std::to_string(itemId));
    return -1;
}

std::optional<std::int32_t> RewardProvider::FindItemValue(std::int32_t itemId) const {
    for (const ItemValueBalance& row : itemValues_)
        if (row.Id == itemId) return row.Value;
    return std::nullopt;
}

void RewardProvider::ReplaceRewardEntity(std::shared_ptr<RewardEntity> rewardEntity) {
    if (!rewardEntity) return;
    const auto found = entities_.find(rewardEntity->RewardId);
    if (found != entities_.end()) found->second = std::move(rewardEntity);
}

void RewardProvider::UpdatePrices(const std::function<std::optional<double>(const std::string&)>& func) {
    for (RewardEntityHolder& holder : holders_) {
        const std::string& purchase = holder.Entity()->PurchaseId;
        if (purchase.empty() || purchase == RewardConfig::kDynamicPurchase) continue;
        if (const std::optional<double> price = func(purchase)) holder.SetPrice(*price);
    }
}

const platform::Sprite* BackgroundSpriteCatalog::GetSprite(const std::string& idBackground) const {
    for (const platform::Sprite* sprite : sprites)
        if (sprite && sprite->Name() == idBackground) return sprite;
    return sprites.empty() ? nullptr : sprites.front();
}

} // namespace game
