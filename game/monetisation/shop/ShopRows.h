#pragma once
// The balance rows of the shop and its promotions, and the saved purchase state
// of its lots. One JSON array per row type in content/balance, named by the
// registered type name; enumerations by number. A lot's Cooldown is a time
// span written as text ("1.00:00:00" is one day); zero or negative: never.

#include <cstdint>
#include <map>
#include <string>

#include "platform/codec/Record.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/runtime/TypeInfo.h"

namespace framework {
class BalanceTypes;
}

namespace game {

// How a lot is paid; the numbers are those of the reward rows' currency.
enum class CurrencyType : std::int32_t { Real = 0, Ads = 1, Gold = 2, Free = 3 };
const char* CurrencyName(CurrencyType currency);

struct LotConfig {
    std::int32_t LotId = 0;
    std::string ViewPrefab;
    std::string OpenedViewPrefab;
    // The CategoryConfig.Name of the lot's tab.
    std::string Category;
    // Comma-separated PurchaseOptionConfig ids.
    std::string PurchaseOptions;
    // Purchases before the lot is sold out; negative: unlimited.
    std::int32_t PurchaseLimit = -1;
    std::string Icon;
    CurrencyType Currency = CurrencyType::Real;
    std::int32_t RewardId = 0;
    std::int32_t Priority = 0;
    std::string DescriptionKey;
    std::string NameKey;
    // Comma-separated lot ids that must be sold out (or locked) first.
    std::string LockOnIDs;
    // After the last purchase, the time after which a sold-out lot's count is reset.
    platform::TimeSpan Cooldown;
};
HF_RECORD(LotConfig, LotId, ViewPrefab, OpenedViewPrefab, Category, PurchaseOptions, PurchaseLimit, Icon, Currency,
          RewardId, Priority, DescriptionKey, NameKey, LockOnIDs, Cooldown)
HF_TYPE(LotConfig, "Scripts.Shop.Model.LotConfig", HF_NO_BASES, .module = "Game")

struct PurchaseOptionConfig {
    std::int32_t Id = 0;
    // The store product of Real lots.
    std::string BundleId;
    // The coin price of Gold lots.
    std::int32_t HardPrice = 0;
    // How many times the lot's reward is granted.
    std::int32_t Amount = 1;
    // Granted once per purchase; 0: none.
    std::int32_t GiftRewardId = 0;
    // The placement type name ("ShopLotReserved_1") of Ads lots.
    std::string AdsPlacement;
    std::string Icon;
    std::string LocalizeId;
    // The fraction 0..1 shown as a discount; 0: none.
    float Discount = 0.0f;
};
HF_RECORD(PurchaseOptionConfig, Id, BundleId, HardPrice, Amount, GiftRewardId, AdsPlacement, Icon, LocalizeId, Discount)
HF_TYPE(PurchaseOptionConfig, "Scripts.Shop.Model.PurchaseOptionConfig", HF_NO_BASES, .module = "Game")

struct CategoryConfig {
    std::string Name;
    std::int32_t Order = 0;
};
HF_RECORD(CategoryConfig, Name, Order)
HF_TYPE(CategoryConfig, "Scripts.Shop.Model.CategoryConfig", HF_NO_BASES, .module = "Game")

// A promotion: the lots of Ids sell through BundleId (with Discount to show)
// inside windows [StartTime, ExpiredTime] that repeat after Period seconds of pause.
struct PromoBalance {
    std::int32_t PromoId = 0;
    std::string Ids;
    float Discount = 0.0f;
    std::string BundleId;
    std::int32_t HardPrice = 0;
    platform::DateTime StartTime;
    platform::DateTime ExpiredTime;
    std::int32_t Period = 0;
};
HF_RECORD(PromoBalance, PromoId, Ids, Discount, BundleId, HardPrice, StartTime, ExpiredTime, Period)
HF_TYPE(PromoBalance, "Scripts.Shop.Promo.PromoBalance", HF_NO_BASES, .module = "Game")

// The saved state of one lot.
struct LotData {
    std::int32_t LotId = 0;
    std::int32_t PurchaseCount = 0;
    platform::DateTime LastPurchaseTime;
    friend bool operator==(const LotData&, const LotData&) = default;
};
HF_RECORD(LotData, LotId, PurchaseCount, LastPurchaseTime)

struct LotsData {
    std::map<std::int32_t, LotData> ShopItemDatas;
};
HF_RECORD(LotsData, ShopItemDatas)
HF_TYPE(LotsData, "Scripts.Shop.Model.LotsData", HF_NO_BASES, .module = "Game")

void RegisterShopBalanceTypes(framework::BalanceTypes& types);

} // namespace game
