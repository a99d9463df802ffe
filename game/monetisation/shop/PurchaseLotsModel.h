#pragma once
// The shop's lots: the lot, purchase option and category tables, and the saved
// purchase state of every lot (LotsData). It counts purchases, says whether a
// lot may still be bought and resets counts, raising LotChanged and
// LotPurchased for the lot entities and views.
//
// The tables are checked when the model initialises (they may arrive in any
// order): a repeated option id or category name, a lot in no known category,
// and option or lock ids that name nothing are each logged with the table, the
// row and the field, and left out; the rest loads (the purchase controller
// checks the rewards they name). A later lot row with the id
// of an earlier one replaces it. Every configured lot has a LotData entry from
// then on.
//
// RegisterPurchase and ResetLotLimit save the record at once (and raise
// OnStateChanged); the rest of the state is written at the game's save points.
// Main thread only.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/balance/IBalanceHandler.h"
#include "framework/models/SceneModel.h"
#include "framework/state/IDataHandler.h"
#include "game/monetisation/shop/ShopRows.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class PurchaseLotsModel : public framework::SceneModel,
                          public framework::IBalanceHandler<PurchaseOptionConfig>,
                          public framework::IBalanceHandler<LotConfig>,
                          public framework::IBalanceHandler<CategoryConfig>,
                          public framework::IDataHandler<LotsData> {
    HF_TYPE_BODY(PurchaseLotsModel)
public:
    static constexpr const char* kTag = "[Shop]";

    void InjectBalance(std::vector<PurchaseOptionConfig> rows) override { optionRows_ = std::move(rows); }
    void InjectBalance(std::vector<LotConfig> rows) override { lotRows_ = std::move(rows); }
    void InjectBalance(std::vector<CategoryConfig> rows) override { categoryRows_ = std::move(rows); }
    const LotsData& Data(framework::DataTag<LotsData> = {}) const override { return data_; }
    void InjectData(LotsData data) override { data_ = std::move(data); }
    void StateUpdated() override {}

    // After Initialize: the checked tables.
    const std::map<std::int32_t, LotConfig>& Lots() const { return lots_; }
    const std::vector<CategoryConfig>& Categories() const { return categories_; }
    const std::vector<PurchaseOptionConfig>& Options() const { return options_; }
    // KeyNotFoundError for a name or id that is not configured.
    const CategoryConfig& GetCategory(const std::string& name) const;
    const PurchaseOptionConfig& GetOption(std::int32_t id) const;
    const PurchaseOptionConfig* FindOption(std::int32_t id) const;
    const LotConfig* FindLot(std::int32_t lotId) const;
    // The lot's option ids and lock lot ids, parsed and checked; empty for an unknown lot.
    const std::vector<std::int32_t>& OptionIds(std::int32_t lotId) const;
    const std::vector<std::int32_t>& LockIds(std::int32_t lotId) const;

    // The lot's entry, created (count 0, zero date) when missing; nothing saved or raised.
    LotData& GetOrCreateItemData(std::int32_t lotId);
    // The map the lot entities read; it lives as long as the model.
    const std::map<std::int32_t, LotData>& ShopItemDatas() const { return data_.ShopItemDatas; }
    // Unlimited, or fewer purchases than the limit; false for a lot not configured.
    bool CanPurchase(std::int32_t lotId) const;
    // Count + 1 and the time; LotChanged, LotPurchased, save, OnStateChanged.
    void RegisterPurchase(std::int32_t lotId, platform::DateTime time);
    // Count 0, the time kept; LotChanged, save, OnStateChanged.
    void ResetLotLimit(std::int32_t lotId);
    // The latest purchase time over the configured lots; the zero date when none.
    platform::DateTime LatestPurchaseTime();

    platform::Event<std::int32_t> LotChanged{platform::EventErrorPolicy::LogAndContinue};
    platform::Event<std::int32_t> LotPurchased{platform::EventErrorPolicy::LogAndContinue};
    platform::Event<PurchaseLotsModel&> OnStateChanged{platform::EventErrorPolicy::LogAndContinue};

    // Checks the injected tables and creates the missing entries; the framework
    // calls it before the object's first frame.
    void Initialize() override;

private:
    void Save();

    std::vector<PurchaseOptionConfig> optionRows_;
    std::vector<LotConfig> lotRows_;
    std::vector<CategoryConfig> categoryRows_;
    std::vector<PurchaseOptionConfig> options_;
    std::map<std::int32_t, std::size_t> optionIndex_;
    std::vector<CategoryConfig> categories_;
    std::map<std::int32_t, LotConfig> lots_;
    std::map<std::int32_t, std::vector<std::int32_t>> optionIds_;
    std::map<std::int32_t, std::vector<std::int32_t>> lockIds_;
    LotsData data_;
};
HF_TYPE(PurchaseLotsModel, "Scripts.Shop.Model.PurchaseLotsModel",
        HF_BASES(framework::SceneModel, framework::ISerializable), .module = "Game")

} // namespace game
