/*
 * Fills the daily quests' id-keyed tables from balance rows, swaps in the saved record, and turns
 * constants kept as text into integers or durations. Constant rows are stored unparsed, so a
 * malformed value shows only when GetConstant reads it. GetConstant picks ReadInteger or
 * ReadDuration by the asked type; both parse through ParseInteger and throw ReadConstantException
 * when the name or the form is wrong.
 */
#include "game/progression/dailyquests/DailyQuestModel.h"

#include <charconv>
#include <filesystem>  // before the balance headers, which use it
#include <limits>
#include <optional>
#include <string_view>

#include "framework/balance/BalanceRowType.h"
#include "platform/codec/JsonRecord.h"

HF_JSON_INSTANTIATE(std::vector<game::DailyQuestsConfig>);
HF_JSON_INSTANTIATE(std::vector<game::DailyQuestsRewardsConfig>);
HF_JSON_INSTANTIATE(std::vector<game::DailyQuestsConstantsConfig>);
HF_JSON_INSTANTIATE(game::DailyQuestsData);

namespace game {
namespace {

// The whole text must be one decimal number: "12" and "-5" parse, while "", "12a", " 12" and "+12"
// give nullopt, as does a number too big for 64 bits.
std::optional<std::int64_t> ParseInteger(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

void DailyQuestModel::InjectBalance(std::vector<DailyQuestsConfig> rows) {
    quests_.clear();
    for (DailyQuestsConfig& row : rows) quests_.insert_or_assign(row.Id, std::move(row));
}

void DailyQuestModel::InjectBalance(std::vector<DailyQuestsConstantsConfig> rows) {
    for (DailyQuestsConstantsConfig& row : rows) constants_.insert_or_assign(row.Name, std::move(row.Value));
}

void DailyQuestModel::InjectBalance(std::vector<DailyQuestsRewardsConfig> rows) {
    rewards_.clear();
    for (DailyQuestsRewardsConfig& row : rows) rewards_.insert_or_assign(row.Id, std::move(row));
}

void DailyQuestModel::InjectBalance(std::vector<TaskData> rows) {
    tasks_.clear();
    for (TaskData& row : rows) tasks_.insert_or_assign(row.Id(), std::move(row));
}

// The event comes after the assignment, so a listener that reads Data() already sees the new
// record.
void DailyQuestModel::InjectData(DailyQuestsData data) {
    data_ = std::move(data);
    OnDataInjected.Invoke();
}

// Checks only that the value fits 64 bits; GetConstant tests it against the asked type before
// narrowing.
std::int64_t DailyQuestModel::ReadInteger(const std::string& name) const {
    const auto row = constants_.find(name);
    if (row == constants_.end()) throw ReadConstantException(name, "no such constant");
    const std::optional<std::int64_t> value = ParseInteger(row->second);
    if (!value) throw ReadConstantException(name, "\"" + row->second + "\" is not an integer");
    return *value;
}

// "1:30:0" gives the parts 1, 30 and 0, so 3600 + 1800 + 0 = 5400 seconds, then ticks. Minutes and
// seconds are not held below 60: "0:90:0" is 5400 seconds too.
platform::TimeSpan DailyQuestModel::ReadDuration(const std::string& name) const {
    const auto row = constants_.find(name);
    if (row == constants_.end()) throw ReadConstantException(name, "no such constant");
    std::int64_t parts[3] = {};
    std::string_view rest = row->second;
    for (int i = 0; i < 3; ++i) {
        const std::size_t colon = rest.find(':');
        if (i < 2 && colon == std::string_view::npos)
            throw ReadConstantException(name, "\"" + row->second + "\" is not hours:minutes:seconds");
        const std::optional<std::int64_t> value = ParseInteger(rest.substr(0, colon));
        if (!value || *value < std::numeric_limits<std::int32_t>::min() || *value > std::numeric_limits<std::int32_t>::max())
            throw ReadConstantException(name, "\"" + row->second + "\" is not hours:minutes:seconds");
        parts[i] = *value;
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
    return platform::TimeSpan((parts[0] * 3600 + parts[1] * 60 + parts[2]) * platform::TimeSpan::TicksPerSecond);
}

} // namespace game
