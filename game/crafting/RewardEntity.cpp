#include "game/crafting/RewardEntity.h"

namespace game {

void RewardEntity::SetPrice(double price) {
    if (price == price_) return;
    price_ = price;
    onChangePrice_.Invoke(price);
}

void RewardEntity::AddOnChangePrice(PriceListener listener) {
    listener(price_);
    onChangePrice_.Add(std::move(listener));
}

RewardEntityHolder::RewardEntityHolder(const RewardConfig& config, const std::vector<RewardItem>& items) {
    std::vector<RewardItem> own;
    for (const RewardItem& item : items)
        if (item.RewardId == config.RewardId) own.push_back(item);
    entity_ = std::make_shared<RewardEntity>(config.RewardId, std::move(own), config.PurchaseId);
}

} // namespace game
