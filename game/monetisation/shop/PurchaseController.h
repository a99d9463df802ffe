#pragma once
// The shop's purchase entry point. Views call Purchase(lot, option): the
// controller checks the lot's limit, builds the purchase from the lot and
// option rows (with the active promotion's product and discount) and hands it
// to the behaviour of the lot's currency, which pays and records the purchase.
// It owns one LotEntity per configured lot, computes the price information
// views show, and publishes the shop's tab and lot selections.
//
// Lock chains: a lot is available while it can be bought and none of its lock
// lots is itself available; a lock that would close a circle is logged and
// left out when the entities are built.
//
// The store (prices and real-money purchases) is the game's billing service
// and the clock the time service's UTC time unless a test sets others; the
// promotions are the PromotionController of the controller registry. Main
// thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "framework/controllers/SceneController.h"
#include "game/monetisation/shop/IPurchaseBehaviour.h"
#include "game/monetisation/shop/LotEntity.h"
#include "game/monetisation/shop/PurchaseLotsModel.h"
#include "game/monetisation/shop/PurchaseOptions.h"
#include "game/monetisation/shop/ShopStore.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class PromotionController;

class PurchaseController : public framework::SceneController<PurchaseLotsModel> {
    HF_TYPE_BODY(PurchaseController)
public:
    static constexpr const char* kCoinSprite = "<sprite name=color_little_icon_coin>";

    PurchaseController();
    ~PurchaseController() override;

    void Inject() override;
    void Initialize() override;
    void Unsubscribe() override;
    void OnDestroy() override;

    const std::map<std::int32_t, std::unique_ptr<LotEntity>>& Lots() const { return lots_; }
    LotEntity* GetLot(std::int32_t lotId) const;
    const std::vector<CategoryConfig>& Categories() const { return GetModel()->Categories(); }
    const CategoryConfig& GetCategory(const std::string& name) const { return GetModel()->GetCategory(name); }

    void Purchase(std::int32_t item, std::int32_t variant);
    bool IsAvailable(std::int32_t lotId) const;

    // With the lot's first option; none for a lot or option that is not configured.
    std::optional<PurchaseOption> GetPriceInfo(std::int32_t lotId) const;
    std::optional<PurchaseOption> GetPriceInfo(const LotEntity& lot) const;
    std::optional<PurchaseOption> GetPriceInfo(const LotConfig& lot, std::int32_t purchaseOptionConfigId) const;
    // Gold: the coin price; Ads and Free: -1; Real: the store price, divided by
    // discountDiv (unless 1) and rounded down to three significant digits.
    float GetPrice(const PurchaseOptionConfig& row, CurrencyType currency, float discountDiv) const;
    std::string CurrencyText(const PurchaseOptionConfig& row, CurrencyType currency) const;
    // The purchase of the lot with the option (or, without one, the lot's only option).
    std::optional<InternalPurchaseOption> ResolveOption(const LotEntity& lot, std::optional<std::int32_t> optionId) const;

    void SelectCategory(const std::string& category, bool isCheckChange);
    void SelectLot(std::int32_t lotId);
    void ResetLotLimit(std::int32_t lotId);

    // For the behaviours: the purchase is paid.
    void RecordPurchase(std::int32_t lotId);
    platform::DateTime NowUtc() const { return clock_(); }
    IShopStore& Store() const { return *store_; }
    IPurchaseBehaviour* Behaviour(CurrencyType currency) const;

    void SetStore(IShopStore* store) { store_ = store ? store : ownStore_.get(); }
    void SetClock(std::function<platform::DateTime()> clock) { clock_ = std::move(clock); }
    void SetPromotions(PromotionController* promotions) { promotions_ = promotions; }

    platform::Event<LotEntity&> LotPurchased{platform::EventErrorPolicy::LogAndContinue};

private:
    LotEntity* GetOrCreateLot(std::int32_t id);
    void CollectBehaviours();
    // Logs the lots and options whose rewards have no items.
    void CheckRewards() const;
    void OnLotChanged(std::int32_t lotId);
    void OnLotPurchased(std::int32_t lotId);

    struct BehaviourSlot {
        platform::WeakRef<platform::Object> owner;
        IPurchaseBehaviour* behaviour = nullptr;
    };

    std::unique_ptr<IShopStore> ownStore_;
    IShopStore* store_ = nullptr;
    std::function<platform::DateTime()> clock_;
    PromotionController* promotions_ = nullptr;
    std::map<CurrencyType, BehaviourSlot> behaviours_;
    std::map<std::int32_t, std::unique_ptr<LotEntity>> lots_;
    std::set<std::int32_t> building_;
    std::string lastCategory_;
    platform::Connection lotChanged_;
    platform::Connection lotPurchased_;
};
HF_TYPE(PurchaseController, "Scripts.Shop.Controller.PurchaseController",
        HF_BASES(framework::SceneController<PurchaseLotsModel>), .module = "Game")

} // namespace game
