#pragma once
// A reward at run time: its id, its item rows (fixed when it was made), its
// store product and the price the store reports, with listeners on the price.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/items/RewardRows.h"
#include "platform/runtime/Event.h"

namespace game {

class RewardEntity {
public:
    using PriceListener = platform::Event<double>::DelegateType;

    RewardEntity(std::int32_t rewardId, std::vector<RewardItem> items, std::string purchaseId)
        : RewardId(rewardId), PurchaseId(std::move(purchaseId)), items_(std::move(items)) {}

    const std::int32_t RewardId;
    const std::vector<RewardItem>& Items() const { return items_; }
    const std::string PurchaseId;
    RewardCurrency Currency = RewardCurrency::Real;

    double Price() const { return price_; }
    // A new price is stored, then told to the listeners; the same price does nothing.
    void SetPrice(double price);

    // Adds the listener and calls it at once with the current price.
    void AddOnChangePrice(PriceListener listener);
    void RemoveOnChangePrice(const PriceListener& listener) { onChangePrice_.Remove(listener); }
    // Adds and removes without the call.
    platform::Event<double>& _onChangePrice() { return onChangePrice_; }

private:
    std::vector<RewardItem> items_;
    double price_ = 0.0;
    platform::Event<double> onChangePrice_{platform::EventErrorPolicy::LogAndContinue};
};

// Makes the entity of one reward row: the item rows of its id, in table order.
class RewardEntityHolder {
public:
    RewardEntityHolder(const RewardConfig& config, const std::vector<RewardItem>& items);
    const std::shared_ptr<RewardEntity>& Entity() const { return entity_; }
    void SetPrice(double price) { entity_->SetPrice(price); }

private:
    std::shared_ptr<RewardEntity> entity_;
};

} // namespace game
