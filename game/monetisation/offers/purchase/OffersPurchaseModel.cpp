/*
 * Finds the one product row that sells a reward. Initialize runs the same FindSingle that a
 * purchase request uses later, so its log foretells which requests will be refused; both row lists
 * must be injected before it.
 */
#include "game/monetisation/offers/purchase/OffersPurchaseModel.h"

#include <filesystem>  // before the balance headers, which use it
#include <set>

#include "framework/balance/BalanceRowType.h"
#include "platform/runtime/Log.h"

HF_JSON_INSTANTIATE(std::vector<game::OffersPurchaseConfig>);

namespace game {

void RegisterOfferPurchaseBalanceTypes(framework::BalanceTypes& types) { types.Add<OffersPurchaseConfig>(); }

const OffersPurchaseConfig* OffersPurchaseModel::FindSingle(std::int32_t rewardId, std::string& error) const {
    const OffersPurchaseConfig* found = nullptr;
    for (const OffersPurchaseConfig& row : config_) {
        if (row.RewardId != rewardId) continue;
        // The scan goes on past the first match, since only a full pass can tell a single row from
        // duplicates.
        if (found) {
            error = "reward " + std::to_string(rewardId) + " has more than one product row";
            return nullptr;
        }
        found = &row;
    }
    if (!found) error = "reward " + std::to_string(rewardId) + " has no product row";
    return found;
}

void OffersPurchaseModel::Initialize() {
    framework::SceneModel::Initialize();
    std::set<std::int32_t> checked;
    for (const OffersConfig& offer : offers_) {
        // Switched-off offers are passed over before the insert, so they do not use up their
        // reward's one check.
        if (!offer.IsOn || !checked.insert(offer.RewardId).second) continue;
        std::string error;
        if (!FindSingle(offer.RewardId, error))
            platform::Log::Error(std::string(kTag) + " OffersPurchaseConfig: offer " + std::to_string(offer.OfferId) +
                                 " cannot be bought: " + error);
    }
}

} // namespace game
