#pragma once
// The battle pass's store: the four season tables, the saved BattlePassesData
// and three constants read at initialisation ("BattlePass/IsEnabled",
// "BattlePass/EndTime", "BattlePass/StartLevel"). Only StartLevel takes part
// in the rules: no season starts while the player's level is below it.
//
// Data is the object the state store handed over; BattlePassController changes
// it in place, so every save point writes the latest state.

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/balance/IBalanceHandler.h"
#include "framework/models/SceneModel.h"
#include "framework/state/IDataHandler.h"
#include "game/progression/battlepass/BattlePassRows.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class IConstantsReader;

class BattlePassModel : public framework::SceneModel,
                        public framework::IBalanceHandler<BattlepassReward>,
                        public framework::IBalanceHandler<BattlepassLevel>,
                        public framework::IDataHandler<BattlePassesData>,
                        public framework::IBalanceHandler<BattlePassIncentiveReward>,
                        public framework::IBalanceHandler<BattlePassConfig> {
    HF_TYPE_BODY(BattlePassModel)
public:
    void InjectBalance(std::vector<BattlepassReward> rows) override { rewards_ = std::move(rows); }
    void InjectBalance(std::vector<BattlepassLevel> rows) override { levels_ = std::move(rows); }
    const BattlePassesData& Data(framework::DataTag<BattlePassesData>) const override { return data_; }
    void InjectData(BattlePassesData data) override { data_ = std::move(data); }
    void StateUpdated() override {}
    void InjectBalance(std::vector<BattlePassIncentiveReward> rows) override { incentives_ = std::move(rows); }
    void InjectBalance(std::vector<BattlePassConfig> rows) override { configs_ = std::move(rows); }

    const std::vector<BattlePassConfig>& BattlePassConfigs() const { return configs_; }
    const std::vector<BattlepassReward>& BattlepassRewards() const { return rewards_; }
    const std::vector<BattlepassLevel>& BattlepassLevels() const { return levels_; }
    const std::vector<BattlePassIncentiveReward>& BattlePassIncentiveRewards() const { return incentives_; }
    BattlePassesData& Data() { return data_; }
    const BattlePassesData& Data() const { return data_; }

    bool IsEnabled() const { return isEnabled_; }
    void SetIsEnabled(bool enabled) { isEnabled_ = enabled; }
    // None when the constant is missing or is no date-time.
    std::optional<platform::DateTime> EndTime() const { return endTime_; }
    void SetEndTime(std::optional<platform::DateTime> end) { endTime_ = end; }
    std::int32_t StartLevel() const { return startLevel_; }
    void SetStartLevel(std::int32_t level) { startLevel_ = level; }

    // Reads the three constants (the model's own initialisation runs it).
    void ReadConstants(const IConstantsReader* constants);

protected:
    void Initialize() override;

private:
    std::vector<BattlePassConfig> configs_;
    std::vector<BattlepassReward> rewards_;
    std::vector<BattlepassLevel> levels_;
    std::vector<BattlePassIncentiveReward> incentives_;
    BattlePassesData data_;
    bool isEnabled_ = false;
    std::optional<platform::DateTime> endTime_;
    std::int32_t startLevel_ = 0;
};
HF_TYPE(BattlePassModel, "Survival.BattlePass.BattlePassModel",
        HF_BASES(framework::SceneModel, framework::ISerializable), .module = "Game")

}  // namespace game
