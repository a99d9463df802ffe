/*
 * Holds the config row and the saved progress that the controller works on, and supplies the
 * trusted time. Methods that record a step save at once, while CopyConfig only changes memory.
 */
#include "game/progression/nextday/NextDayModel.h"

#include <filesystem>  // before the balance headers, which use it

#include "framework/balance/BalanceRowType.h"
#include "platform/codec/JsonRecord.h"
#include "platform/runtime/Log.h"
#include "services/time/TimeService.h"

HF_JSON_INSTANTIATE(std::vector<game::NextDayConfig>);
HF_JSON_INSTANTIATE(game::NextDayRewardData);

namespace game {

void NextDayModel::InjectBalance(std::vector<NextDayConfig> rows) {
    if (rows.empty()) {
        if (!config_) platform::Log::Error("[NextDayModel] NextDayConfig has no row: the next-day reward is off", this);
        return;
    }
    // The first row received stays for good; a later injection does not replace it.
    if (!config_) config_ = rows.front();
}

void NextDayModel::CopyConfig() {
    if (!config_) return;
    // InjectData replaces the whole of data_, so this must run after it or the saved ids come
    // back.
    data_.ShowRewardId = config_->ShowRewardId;
    data_.NextDayRewardId = config_->NextDayRewardId;
}

std::optional<std::int64_t> NextDayModel::NowTicks() const {
    // A set clock decides alone, even when it answers that no time is known.
    if (clock_) return clock_();
    if (!services::TimeService::HasTime()) return std::nullopt;
    return services::TimeService::UtcNow().Ticks();
}

std::optional<std::int64_t> NextDayModel::GetRewardTime() {
    // A stored time is returned without needing the clock or the config.
    if (data_.feedingTime != 0) return data_.feedingTime;
    const std::optional<std::int64_t> now = NowTicks();
    if (!config_ || !now) return std::nullopt;
    // Widened before multiplying, as 215 seconds in ticks already exceed 32 bits. A wait of 60 s
    // adds 600,000,000 ticks.
    data_.feedingTime = *now + std::int64_t{config_->TimeForActiveReward} * 10'000'000;
    Serialize();
    return data_.feedingTime;
}

bool NextDayModel::CheckOpenWindowQuest(std::int64_t questId) {
    if (!config_ || questId != config_->OpenWindowQuestId) return false;
    // Recorded even when the preview was already opened and the answer is false.
    data_.QuestCollected = true;
    Serialize();
    return !data_.WindowOpened;
}

void NextDayModel::MarkWindowOpened() {
    data_.WindowOpened = true;
    Serialize();
}

}  // namespace game
