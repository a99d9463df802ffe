// The JSON code of the shop's rows and saved records.
#include <filesystem>  // before the balance headers, which use it
#include <vector>

#include "framework/balance/BalanceRowType.h"
#include "game/monetisation/shop/ShopRows.h"
#include "framework/balance/import/TimeSpanJson.h"
#include "platform/codec/JsonRecord.h"

// The rows are instantiated as vectors because a balance table is an array of them; LotsData is a
// single saved record. LotConfig has a TimeSpan field, so the TimeSpan codec must be included
// above this point.
HF_JSON_INSTANTIATE(std::vector<game::LotConfig>);
HF_JSON_INSTANTIATE(std::vector<game::PurchaseOptionConfig>);
HF_JSON_INSTANTIATE(std::vector<game::CategoryConfig>);
HF_JSON_INSTANTIATE(std::vector<game::PromoBalance>);
HF_JSON_INSTANTIATE(game::LotsData);

namespace game {

const char* CurrencyName(CurrencyType currency) {
    switch (currency) {
    case CurrencyType::Real: return "Real";
    case CurrencyType::Ads: return "Ads";
    case CurrencyType::Gold: return "Gold";
    case CurrencyType::Free: return "Free";
    }
    // Reached only by a number outside the four currencies, such as 4, which the enum's integer
    // type can still hold.
    return "";
}

void RegisterShopBalanceTypes(framework::BalanceTypes& types) {
    types.Add<LotConfig>();
    types.Add<PurchaseOptionConfig>();
    types.Add<CategoryConfig>();
    types.Add<PromoBalance>();
}

} // namespace game
