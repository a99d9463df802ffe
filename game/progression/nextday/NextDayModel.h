#pragma once
// The next-day reward's config row and saved data. Without a config row the
// feature is off (logged). The reward time is fixed by its first request and
// only with a trusted time.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "framework/balance/IBalanceHandler.h"
#include "framework/models/SceneModel.h"
#include "framework/state/IDataHandler.h"
#include "framework/state/ISerializable.h"
#include "game/progression/nextday/NextDayConfig.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class NextDayModel : public framework::SceneModel,
                     public framework::IBalanceHandler<NextDayConfig>,
                     public framework::IDataHandler<NextDayRewardData> {
    HF_TYPE_BODY(NextDayModel)
public:
    void InjectBalance(std::vector<NextDayConfig> rows) override;
    const NextDayRewardData& Data(framework::DataTag<NextDayRewardData> = {}) const override { return data_; }
    void InjectData(NextDayRewardData data) override { data_ = data; }
    void StateUpdated() override {}

    // Null while the feature is off.
    const NextDayConfig* GetConfig() const { return config_ ? &*config_ : nullptr; }
    NextDayRewardData& Saved() { return data_; }
    // The reward time in date-time ticks; none without a trusted time.
    std::optional<std::int64_t> GetRewardTime();
    // True when the quest is the opening quest and the preview was not shown.
    bool CheckOpenWindowQuest(std::int64_t questId);
    bool IsWindowPending() const { return !data_.WindowOpened && data_.QuestCollected; }
    void MarkWindowOpened();
    void Save() { Serialize(); }
    // The config's reward ids into the data (the controller's start).
    void CopyConfig();

    // The trusted UTC time in date-time ticks, or none before it is known.
    std::optional<std::int64_t> NowTicks() const;
    // Tests: a clock of their own.
    void SetClock(std::function<std::optional<std::int64_t>()> ticks) { clock_ = std::move(ticks); }

    bool offered = false;  // offered since the game started; not saved

private:
    std::optional<NextDayConfig> config_;
    std::function<std::optional<std::int64_t>()> clock_;
    NextDayRewardData data_;
};
HF_TYPE(NextDayModel, "Survival.CoreLogic.NextDay.NextDayModel", HF_BASES(framework::SceneModel, framework::ISerializable),
        .module = "Game")

}  // namespace game
