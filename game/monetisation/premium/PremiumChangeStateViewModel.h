#pragma once
// The rows that say which icon and text announce a premium of some number of
// days. A repeated Days is an error naming it; the first row of it is kept.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/balance/IBalanceHandler.h"
#include "framework/models/SceneModel.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct PremiumDaysViewConfig {
    std::int32_t Days = 0;
    std::string Icon;
    std::string KeyLocalize;
    friend bool operator==(const PremiumDaysViewConfig&, const PremiumDaysViewConfig&) = default;
};
HF_RECORD(PremiumDaysViewConfig, Days, Icon, KeyLocalize)
HF_TYPE(PremiumDaysViewConfig, "Scripts.Shop.Premium.PremiumDaysViewConfig", HF_NO_BASES, .module = "Game")

class PremiumChangeStateViewModel : public framework::SceneModel,
                                    public framework::IBalanceHandler<PremiumDaysViewConfig> {
    HF_TYPE_BODY(PremiumChangeStateViewModel)
public:
    void InjectBalance(std::vector<PremiumDaysViewConfig> rows) override;
    const std::vector<PremiumDaysViewConfig>& Rows() const { return rows_; }
    // The row of exactly these days; null without one.
    const PremiumDaysViewConfig* Find(std::int32_t days) const;

private:
    std::vector<PremiumDaysViewConfig> rows_;
};
HF_TYPE(PremiumChangeStateViewModel, "Scripts.Shop.Premium.PremiumChangeStateViewModel",
        HF_BASES(framework::SceneModel), .module = "Game")

} // namespace game
