#pragma once
// The raiders' reputation shop: its offer, its prices and the purchase. The
// offer is eight items drawn from the price rows (each draw leaves the last
// remaining row out while two or more remain), drawn when it is empty and
// afresh once the player takes the raiders' job; it is saved with the model.
// A price table of fewer than eight rows offers every row. The prices of the
// offer are taken once and a bought item leaves both. The shop window opens
// for a ReputationShopState without the sale flag (those with it belong to
// the loot share).
//
// A purchase takes the basket when its total (the whole part of price x stack
// of each item, added up) is above 0 and the reputation covers it: each item
// the bag accepts moves there and costs its price; what the bag refuses stays
// in the basket, unpaid.
//
// The rows come from the ReputationPurchasesModel beside it on the scene object.

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "framework/balance/IBalanceHandler.h"
#include "framework/state/IDataHandler.h"
#include "framework/models/SceneModel.h"
#include "game/items/description/IItemSourceDescriptor.h"
#include "game/progression/raiders/RaiderRows.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace framework {
class EventManager;
}

namespace game {

class ItemCollectionBase;
struct ReputationShopState;
struct NeedGenerateReputationShopEvent;

// The items on offer, by id, in offer order.
struct ReputationShopData {
    std::vector<std::int32_t> ItemsInReputationShop;
};
HF_RECORD(ReputationShopData, ItemsInReputationShop)
HF_TYPE(ReputationShopData, "Survival.Raiders.ReputationShopData", HF_NO_BASES, .module = "Game")

class ReputationPurchasesModel : public framework::SceneModel,
                                 public framework::IBalanceHandler<ReputationPurchasePriceConfig>,
                                 public framework::IDataHandler<ReputationShopData> {
    HF_TYPE_BODY(ReputationPurchasesModel)
public:
    static constexpr std::size_t kSlotCount = 8;

    void InjectBalance(std::vector<ReputationPurchasePriceConfig> rows) override { rows_ = std::move(rows); }
    const std::vector<ReputationPurchasePriceConfig>& PurchasePriceConfig() const { return rows_; }
    const ReputationShopData& Data(framework::DataTag<ReputationShopData> = {}) const override { return data_; }
    void InjectData(ReputationShopData data) override { data_ = std::move(data); }
    std::vector<std::int32_t>& Items() { return data_.ItemsInReputationShop; }

    platform::Event<> StateChanged{platform::EventErrorPolicy::LogAndContinue};

protected:
    void OnDestroyed() override;

private:
    std::vector<ReputationPurchasePriceConfig> rows_;
    ReputationShopData data_;
};
HF_TYPE(ReputationPurchasesModel, "Survival.Raiders.ReputationPurchasesModel",
        HF_BASES(framework::SceneModel, framework::ISerializable), .module = "Game")

class ReputationPurchasesController : public platform::Behaviour, public IItemSourceDescriptor {
    HF_TYPE_BODY(ReputationPurchasesController)
public:
    static constexpr const char* kSource = "ReputationShop";
    // The where-to-find label of an item the raiders sell.
    static constexpr const char* kSourceLabelKey = "BigDescription/Raiders_Source";

    // Item id and reputation price of each item on offer, in offer order.
    using SalePrices = std::vector<std::pair<std::uint32_t, float>>;

    static constexpr std::int32_t kReputationGift = 25;

    float GetPurchasePrice(std::uint32_t itemId) const;
    // The offer's prices; the offer is drawn first when it is empty.
    SalePrices GetSalePrices();
    // Draws a new offer (the prices already taken stay until they run out).
    void Regenerate();
    void AddReputation();
    // The basket's total: the whole part of price x stack of each item, added up.
    std::int32_t Total(const ItemCollectionBase& basket) const;
    // The reputation the purchase took.
    std::int32_t Purchase(ItemCollectionBase& basket);
    std::vector<std::uint32_t> Offer() const;
    // For the item description: one "Raiders" entry when the price table has
    // the item (whether or not it is on offer now), none otherwise.
    std::optional<std::vector<WhereToFindParameters>> GetItemSources(const IItemBase& item) const;
    std::optional<std::vector<WhereToFindParameters>> SourcesFor(const IItemBase& item) override {
        return GetItemSources(item);
    }

    // (open, reputation): the trader window opens or hides on it.
    platform::Event<bool, std::int32_t> ShopStateChanged;
    // The reputation after a purchase.
    platform::Event<std::int32_t> BalanceChanged;

protected:
    void OnEnable() override;
    // The game manager may come after the scene wakes: the bus is tried again.
    void Start() override { OnEnable(); }
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }

private:
    void OnShopState(const ReputationShopState& e);
    void OnGenerate(const NeedGenerateReputationShopEvent& e);
    ReputationPurchasesModel* Model() const { return GetComponent<ReputationPurchasesModel>(); }
    std::vector<std::int32_t>& Items();

    std::vector<std::int32_t> ownItems_;  // without a model
    SalePrices prices_;
    platform::WeakRef<framework::EventManager> bus_;
};
HF_TYPE(ReputationPurchasesController, "Survival.Raiders.ReputationPurchasesController", HF_BASES(platform::Behaviour),
        .module = "Game")

}  // namespace game
