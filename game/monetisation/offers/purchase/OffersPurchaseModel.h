#pragma once
// The products that sell the offers' rewards. At initialisation it checks the
// rows against the switched-on offers and logs, once, every reward with no
// product row or with two or more: a request for such a reward is refused.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/balance/IBalanceHandler.h"
#include "framework/models/SceneModel.h"
#include "game/monetisation/offers/OfferRows.h"
#include "game/monetisation/offers/purchase/OffersPurchaseConfig.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class OffersPurchaseModel : public framework::SceneModel,
                            public framework::IBalanceHandler<OffersPurchaseConfig>,
                            public framework::IBalanceHandler<OffersConfig> {
    HF_TYPE_BODY(OffersPurchaseModel)
public:
    static constexpr const char* kTag = "[OfferPurchase]";

    void InjectBalance(std::vector<OffersPurchaseConfig> rows) override { config_ = std::move(rows); }
    void InjectBalance(std::vector<OffersConfig> rows) override { offers_ = std::move(rows); }

    const std::vector<OffersPurchaseConfig>& Config() const { return config_; }
    // The single row of the reward; null (with the reason in `error`) for none or several.
    const OffersPurchaseConfig* FindSingle(std::int32_t rewardId, std::string& error) const;

    void Initialize() override;

private:
    std::vector<OffersPurchaseConfig> config_;
    std::vector<OffersConfig> offers_;
};
HF_TYPE(OffersPurchaseModel, "Survival.Offers.OffersPurchaseModel", HF_BASES(framework::SceneModel), .module = "Game")

} // namespace game
