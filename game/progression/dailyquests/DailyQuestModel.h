#pragma once
// The daily quests' tables by id, their typed constants and the saved
// DailyQuestsData. It holds no rules: DailyQuestController works on top of it.
//
// A later row of an id replaces an earlier one. Constants are read through
// GetConstant and kept once read, also when the constant rows are injected
// again (a new value shows after the next start). InjectData replaces the
// record and raises OnDataInjected, so whoever holds parts of the old record
// lets go of them.

#include <any>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/balance/IBalanceHandler.h"
#include "framework/models/SceneModel.h"
#include "framework/state/IDataHandler.h"
#include "game/progression/dailyquests/DailyQuestsBalance.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class DailyQuestModel : public framework::SceneModel,
                        public framework::IBalanceHandler<DailyQuestsConfig>,
                        public framework::IBalanceHandler<DailyQuestsConstantsConfig>,
                        public framework::IBalanceHandler<DailyQuestsRewardsConfig>,
                        public framework::IBalanceHandler<TaskData>,
                        public framework::IDataHandler<DailyQuestsData> {
    HF_TYPE_BODY(DailyQuestModel)
public:
    static inline const std::vector<std::string> kDifficulties = {"Easy", "Normal", "Hard"};

    void InjectBalance(std::vector<DailyQuestsConfig> rows) override;
    void InjectBalance(std::vector<DailyQuestsConstantsConfig> rows) override;
    void InjectBalance(std::vector<DailyQuestsRewardsConfig> rows) override;
    void InjectBalance(std::vector<TaskData> rows) override;
    const DailyQuestsData& Data(framework::DataTag<DailyQuestsData>) const override { return data_; }
    void InjectData(DailyQuestsData data) override;
    void StateUpdated() override {}

    const std::map<std::int32_t, DailyQuestsConfig>& DailyQuestConfigs() const { return quests_; }
    const std::map<std::int32_t, DailyQuestsRewardsConfig>& DailyQuestRewardConfigs() const { return rewards_; }
    const std::map<std::int64_t, TaskData>& Tasks() const { return tasks_; }
    const std::vector<std::string>& Difficulties() const { return kDifficulties; }
    DailyQuestsData& Data() { return data_; }
    const DailyQuestsData& Data() const { return data_; }

    // The constant as T (32- or 64-bit integer, or a TimeSpan written
    // "hours:minutes:seconds"); ReadConstantException when it is missing or not
    // of that form, and then nothing is kept.
    template <class T>
    T GetConstant(const std::string& name);

    platform::Event<> OnDataInjected;

private:
    std::int64_t ReadInteger(const std::string& name) const;
    platform::TimeSpan ReadDuration(const std::string& name) const;

    std::map<std::int32_t, DailyQuestsConfig> quests_;
    std::map<std::int32_t, DailyQuestsRewardsConfig> rewards_;
    std::map<std::int64_t, TaskData> tasks_;
    std::map<std::string, std::string> constants_;
    std::map<std::string, std::any> cache_;
    DailyQuestsData data_;
};
HF_TYPE(DailyQuestModel, "Scripts.Quests.DailyQuestModel", HF_BASES(framework::SceneModel), .module = "Game")

template <class T>
T DailyQuestModel::GetConstant(const std::string& name) {
    if (const auto cached = cache_.find(name); cached != cache_.end()) return std::any_cast<T>(cached->second);
    T value{};
    if constexpr (std::is_same_v<T, platform::TimeSpan>) {
        value = ReadDuration(name);
    } else {
        static_assert(std::is_integral_v<T>, "constants are integers or durations");
        const std::int64_t read = ReadInteger(name);
        if (read < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
            read > static_cast<std::int64_t>(std::numeric_limits<T>::max()))
            throw ReadConstantException(name, "out of range");
        value = static_cast<T>(read);
    }
    cache_.emplace(name, value);
    return value;
}

} // namespace game
