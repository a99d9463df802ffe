#include "game/core/statistics/UserStatisticsModel.h"

#include <string_view>

#include "platform/codec/JsonRecord.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Text.h"

HF_JSON_INSTANTIATE(game::UserStatisticData);
HF_JSON_INSTANTIATE(std::vector<game::CurrencyRates>);

namespace game {
namespace {

constexpr const char* kSessions = "QuantitySessions";
constexpr const char* kPayments = "QuantityPayment";
constexpr const char* kSessionStart = "SessionStart";
constexpr const char* kUserPaid = "QuantityUserPaid";
constexpr const char* kRevives = "QuantityResurrectionDrone";
constexpr const char* kRegistration = "DayRegistration";

void ReportUnreadable(std::string_view key, const std::string& text) {
    platform::Log::Error(std::string(UserStatisticsModel::kTag) + "The value under '" + std::string(key) + "' is not a number ('" +
                         text + "'); it reads as its default");
}

std::int64_t ReadInt64Text(std::string_view key) {
    const std::string text = platform::PlayerPrefs::GetString(key, "0");
    if (text.empty()) return 0;
    std::int64_t value = 0;
    if (platform::TryParseInt64(text, value)) return value;
    ReportUnreadable(key, text);
    return 0;
}

} // namespace

const UserStatisticData& UserStatisticsModel::Data(framework::DataTag<UserStatisticData>) const {
    copy_.QuantitySessions = QuantitySessions();
    copy_.QuantityPayment = QuantityPayment();
    copy_.SessionStart = SessionStart();
    copy_.QuantityUserPaid = QuantityUserPaid();
    copy_.QuantityResurrectionDrone = QuantityResurrectionDrone();
    copy_.DayRegistration = DayRegistration();
    return copy_;
}

void UserStatisticsModel::InjectData(UserStatisticData data) {
    SetQuantitySessions(data.QuantitySessions);
    SetQuantityPayment(data.QuantityPayment);
    platform::PlayerPrefs::SetString(kSessionStart, std::to_string(data.SessionStart));
    SetQuantityUserPaid(data.QuantityUserPaid);
    SetQuantityResurrectionDrone(data.QuantityResurrectionDrone);
    SetDayRegistration(data.DayRegistration);
}

void UserStatisticsModel::InjectBalance(std::vector<CurrencyRates> rows) {
    rates_.clear();
    for (CurrencyRates& row : rows) rates_.insert_or_assign(row.Currency, std::move(row));
}

std::int32_t UserStatisticsModel::QuantitySessions() const { return platform::PlayerPrefs::GetInt(kSessions, 0); }
void UserStatisticsModel::SetQuantitySessions(std::int32_t value) { platform::PlayerPrefs::SetInt(kSessions, value); }
std::int32_t UserStatisticsModel::QuantityPayment() const { return platform::PlayerPrefs::GetInt(kPayments, 0); }
void UserStatisticsModel::SetQuantityPayment(std::int32_t value) { platform::PlayerPrefs::SetInt(kPayments, value); }
std::int32_t UserStatisticsModel::QuantityResurrectionDrone() const { return platform::PlayerPrefs::GetInt(kRevives, 0); }
void UserStatisticsModel::SetQuantityResurrectionDrone(std::int32_t value) {
    platform::PlayerPrefs::SetInt(kRevives, value);
}

float UserStatisticsModel::QuantityUserPaid() const {
    const std::string text = platform::PlayerPrefs::GetString(kUserPaid, "0");
    float value = 0.0f;
    if (platform::TryParseFloat(text, value)) return value;
    ReportUnreadable(kUserPaid, text);
    return 0.0f;
}
void UserStatisticsModel::SetQuantityUserPaid(float value) {
    platform::PlayerPrefs::SetString(kUserPaid, platform::FloatToRoundTrip(value));
}

std::int64_t UserStatisticsModel::DayRegistration() const { return ReadInt64Text(kRegistration); }
void UserStatisticsModel::SetDayRegistration(std::int64_t value) {
    platform::PlayerPrefs::SetString(kRegistration, std::to_string(value));
}
std::int64_t UserStatisticsModel::SessionStart() const { return ReadInt64Text(kSessionStart); }

std::int64_t UserStatisticsModel::LocalSecondsNow() { return platform::DateTime::Now().Ticks() / 10'000'000; }

void UserStatisticsModel::MarkSessionStart() {
    platform::PlayerPrefs::SetString(kSessionStart, std::to_string(LocalSecondsNow()));
}

std::int64_t UserStatisticsModel::SessionSeconds() const { return LocalSecondsNow() - SessionStart(); }

float UserStatisticsModel::ConvertPrice(const std::string& iso, float value) const {
    const auto found = rates_.find(iso);
    if (found == rates_.end() || found->second.Rate == 0.0f) {
        platform::Log::Error(std::string(kTag) + "Config Error. Currency Not Found: '" + iso +
                             "'; the purchase adds 0 to the amount paid");
        return 0.0f;
    }
    return value / found->second.Rate;
}

std::int32_t UserStatisticsModel::GetItemValue(std::int32_t itemId) const {
    for (const ItemValueBalance& row : itemValues_)
        if (row.Id == itemId) return row.Value;
    platform::Log::Error(std::string(kTag) + "ItemValue balance not found for Id " + std::to_string(itemId) +
                         "; it counts 0");
    return 0;
}

} // namespace game
