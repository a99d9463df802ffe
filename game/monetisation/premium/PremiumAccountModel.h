#pragma once
// The premium account's saved state and bonus rows. Every change is saved at
// once. Bonus rows naming a stat nothing reads are refused, logged.

#include <cstdint>
#include <vector>

#include "framework/balance/IBalanceHandler.h"
#include "framework/models/SceneModel.h"
#include "framework/state/IDataHandler.h"
#include "game/monetisation/premium/PremiumRecords.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class PremiumAccountModel : public framework::SceneModel,
                            public framework::IDataHandler<PremiumAccountData>,
                            public framework::IBalanceHandler<PremiumConfig> {
    HF_TYPE_BODY(PremiumAccountModel)
public:
    static constexpr const char* kTag = "[PremiumAccount]";

    const PremiumAccountData& Data(framework::DataTag<PremiumAccountData> = {}) const override { return data_; }
    const PremiumAccountData& GetData() const { return data_; }
    void InjectData(PremiumAccountData data) override;
    void InjectBalance(std::vector<PremiumConfig> rows) override;

    const std::vector<PremiumConfig>& Configs() const { return configs_; }

    // Bought, ending at the ticks.
    void SetPremium(std::int64_t endTicks);
    // Not bought, no end.
    void Reset();
    // Premium minutes kept until the trusted time is known.
    void AddPending(std::int64_t minutes);
    // The pending minutes, cleared (not saved: the caller saves them as premium).
    std::int64_t TakePending();

    // Asks the controller to expire the premium now.
    void RequestReset() { resetRequested.Invoke(); }
    platform::Event<> resetRequested{platform::EventErrorPolicy::LogAndContinue};
    platform::Event<> stateChanged{platform::EventErrorPolicy::LogAndContinue};

private:
    void Changed();

    PremiumAccountData data_;
    std::vector<PremiumConfig> configs_;
};
HF_TYPE(PremiumAccountModel, "Scripts.Shop.Premium.PremiumAccountModel",
        HF_BASES(framework::SceneModel, framework::ISerializable), .module = "Game")

} // namespace game
