#pragma once
// The raiders' reputation shop: its offer, its prices and the purchase. The
// offer is drawn from the price rows when it is empty (every priced item, in
// table order) and drawn afresh once the player takes the raiders' job; a
// bought item leaves it. The shop window opens for a ReputationShopState
// without the sale flag (those with it belong to the loot share).
//
// A purchase takes the basket when its total (the whole part of price x stack
// of each item, added up) is above 0 and the reputation covers it: each item
// the bag accepts moves there and costs its price; what the bag refuses stays
// in the basket, unpaid.
//
// The rows come from the ReputationPurchasesModel beside it on the scene object.

#include <cstdint>
#include <utility>
#include <vector>

#include "framework/balance/IBalanceHandler.h"
#include "framework/models/SceneModel.h"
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

class ReputationPurchasesModel : public framework::SceneModel,
                                 public framework::IBalanceHandler<ReputationPurchasePriceConfig> {
    HF_TYPE_BODY(ReputationPurchasesModel)
public:
    void InjectBalance(std::vector<ReputationPurchasePriceConfig> rows) override { rows_ = std::move(rows); }
    const std::vector<ReputationPurchasePriceConfig>& PurchasePriceConfig() const { return rows_; }

private:
    std::vector<ReputationPurchasePriceConfig> rows_;
};
HF_TYPE(ReputationPurchasesModel, "Survival.Raiders.ReputationPurchasesModel", HF_BASES(framework::SceneModel),
        .module = "Game")

class ReputationPurchasesController : public platform::Behaviour {
    HF_TYPE_BODY(ReputationPurchasesController)
public:
    static constexpr const char* kSource = "ReputationShop";

    // Item id and reputation price of each item on offer, in offer order.
    using SalePrices = std::vector<std::pair<std::uint32_t, float>>;

    float GetPurchasePrice(std::uint32_t itemId) const;
    SalePrices GetSalePrices();
    // The basket's total: the whole part of price x stack of each item, added up.
    std::int32_t Total(const ItemCollectionBase& basket) const;
    // The reputation the purchase took.
    std::int32_t Purchase(ItemCollectionBase& basket);
    const std::vector<std::uint32_t>& Offer() const { return offer_; }

    platform::Event<bool, std::int32_t> OnNeedShowShop;
    platform::Event<std::int32_t> OnNeedRepaint;

protected:
    void OnEnable() override;
    // The game manager may come after the scene wakes: the bus is tried again.
    void Start() override { OnEnable(); }
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }

private:
    void OnShopState(const ReputationShopState& e);
    void OnGenerate(const NeedGenerateReputationShopEvent& e);
    const ReputationPurchasesModel* Model() const { return GetComponent<ReputationPurchasesModel>(); }

    std::vector<std::uint32_t> offer_;
    platform::WeakRef<framework::EventManager> bus_;
};
HF_TYPE(ReputationPurchasesController, "Survival.Raiders.ReputationPurchasesController", HF_BASES(platform::Behaviour),
        .module = "Game")

}  // namespace game
