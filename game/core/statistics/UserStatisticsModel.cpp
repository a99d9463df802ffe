#include "game/core/statistics/UserStatisticsModel.h"

#include <string_view>

#include "framework/state/UnreadableText.h"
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

// The text is kept aside first, so that the next write of the value cannot
// destroy it.
void ReportUnreadable(std::string_view key, const std::string& text) {
    const std::string side = framework::KeepUnreadableText(key, text);
    platform::Log::Error(std::string(UserStatisticsModel::kTag) + "The value under '" + std::string(key) + "' is not a number it can hold ('" +
                         text + "') or a moment before any clock gives; it reads as its default and is kept under '" + side + "'");
}

// The earliest value each stored moment can hold: the session start is in
// local-clock seconds since the year 1 and no clock reads before 1970; the
// registration is in milliseconds since 1970 from the time service, which no
// game of ours met before 2000. A number cut short reads as a moment before
// these, so it is as unreadable as a text that is no number. 0 is "not yet".
constexpr std::int64_t kEarliestSessionStart = 62'135'596'800;
constexpr std::int64_t kEarliestRegistration = 946'684'800'000;

std::int64_t EarliestOf(std::string_view key) {
    if (key == kSessionStart) return kEarliestSessionStart;
    if (key == kRegistration) return kEarliestRegistration;
    return 0;
}

bool ReadsAsInt64(std::string_view key, const std::string& text, std::int64_t& value) {
    value = 0;
    if (text.empty()) return true;
    return platform::TryParseInt64(text, value) && (value == 0 || value >= EarliestOf(key));
}

std::int64_t ReadInt64Text(std::string_view key) {
    const std::string text = platform::PlayerPrefs::GetString(key, "0");
    std::int64_t value = 0;
    if (ReadsAsInt64(key, text, value)) return value;
    ReportUnreadable(key, text);
    return 0;
}

// Before the saved record's values are written over the keys: a key whose
// text does not read is kept aside and named, so that it is not replaced
// without a word.
void KeepAsideIfUnreadable(std::string_view key, bool isFloat) {
    if (!platform::PlayerPrefs::HasKey(key)) return;
    const std::string text = platform::PlayerPrefs::GetString(key);
    std::int64_t whole = 0;
    float part = 0.0f;
    if (isFloat ? platform::TryParseFloat(text, part) : ReadsAsInt64(key, text, whole)) return;
    const std::string side = framework::KeepUnreadableText(key, text);
    platform::Log::Error(std::string(UserStatisticsModel::kTag) + "The value under '" + std::string(key) + "' is not a number it can hold ('" +
                         text + "'); the saved record's value replaces it and the text is kept under '" + side + "'");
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
    KeepAsideIfUnreadable(kSessionStart, false);
    KeepAsideIfUnreadable(kUserPaid, true);
    KeepAsideIfUnreadable(kRegistration, false);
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
    SessionStart();  // a damaged start is kept aside before it is written over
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
