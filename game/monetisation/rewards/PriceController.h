#pragma once
// The store prices of rewards: when initialised it sets every reward entity's
// price from its store product (RewardProvider::UpdatePrices), and again each
// time the billing service connects; GetPriceText gives the text the reward
// views put in front of a price.
//
// A missing-resources pack (DynamicPackRequest) is priced from its items:
// value = 0.01 x the sum of Count x the item's value; it is sold as the first
// bundle whose price step is above that value (PriceStaticConfig), its reward
// entity is replaced with one selling that bundle, and the placements hear the
// value (SelectItemResourcesEvent) and the blueprint its product
// (BlueprintRewardEvent). A pack with an item that the catalogue or the value
// table does not know is not priced at all, so an unknown item can never
// cheapen a paid pack: each such item is logged and nothing is published.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/crafting/BlueprintPackRecords.h"
#include "game/crafting/RewardProvider.h"
#include "platform/runtime/TypeInfo.h"
#include "services/billing/BillingService.h"
#include "services/controllers/SceneServiceController.h"

namespace game {

class PriceController : public services::SceneServiceController<services::BillingService, RewardProvider> {
    HF_TYPE_BODY(PriceController)
public:
    static constexpr const char* kDynamicPriceText = "0-0-0";

    // "0-0-0" for a dynamic pack, else the store's localised price text of
    // the entity's product; empty for an id without an entity or a product
    // the store does not know.
    std::string GetPriceText(std::int32_t rewardId) const;
    // Sets the prices of every entity with a store product the store knows.
    void RefreshPrices();
    // -1 for a dynamic pack, else the store price of the entity's product;
    // none for an id without an entity or a product the store does not know.
    std::optional<double> GetPrice(std::int32_t rewardId) const;

    // The item id of a catalogue name (none when unknown) and the value of an
    // item id (none when it has no value row).
    using ItemIdLookup = std::function<std::optional<std::int32_t>(std::string_view)>;
    using ItemValueLookup = std::function<std::optional<std::int32_t>(std::int32_t)>;
    // 0.01 x the sum of Count x value; none, with each unknown item logged,
    // when an item has no id or no value.
    static std::optional<double> PackValue(const std::vector<RewardItem>& items, const ItemIdLookup& itemId,
                                           const ItemValueLookup& itemValue);
    void OnPackRequest(const DynamicPackRequest& request);
    // By default the game's item catalogue; tests set their own.
    void SetItemIdLookup(ItemIdLookup lookup) { itemId_ = std::move(lookup); }

    void Subscribe() override;

protected:
    void Initialize() override;
    void Unsubscribe() override;
    void OnDestroy() override;

private:
    platform::Connection connected_;
    ItemIdLookup itemId_;
    bool subscribed_ = false;
};
HF_TYPE(PriceController, "Scripts.Rewards.PriceController",
        HF_BASES(services::SceneServiceController<services::BillingService, RewardProvider>), .module = "Game")

}  // namespace game
