/*
 * Checks a configured row's delay and carries the record of planned notifications between memory
 * and the preferences as JSON. Load and Save use the same key, so the next Load reads what Save
 * wrote. AcceptRow tests a row with ParseDelay, so an accepted row is one whose delay gave a
 * value.
 */
#include "game/core/notifications/QuitNotificationModel.h"

#include "framework/state/UnreadableText.h"
#include "platform/codec/Json.h"
#include "platform/codec/JsonRecord.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/Log.h"

HF_JSON_INSTANTIATE(game::QuitNotificationData);

namespace game {

std::optional<platform::TimeSpan> QuitNotificationModel::ParseDelay(const QuitNotificationConfig& row) {
    platform::TimeSpan value;
    if (!platform::TimeSpan::TryParse(row.Delay, value)) return std::nullopt;
    return value;
}

// Starts from an empty record, so when no text is stored, whatever an earlier Load left in memory
// is dropped too.
void QuitNotificationModel::Load() {
    data_ = {};
    const std::string text = platform::PlayerPrefs::GetString(kStoreKey);
    if (text.empty()) return;
    try {
        platform::Json::ReadInto(text, data_);
    } catch (const std::exception& error) {
        // Kept aside before the next save writes the empty record over it.
        const std::string side = framework::KeepUnreadableText(kStoreKey, text);
        platform::Log::Error(std::string("[QuitNotificationModel] The stored record under '") + kStoreKey +
                                 "' does not read (" + error.what() + "); it is kept under '" + side + "'",
                             this);
        // The reader may have filled part of the record before it threw.
        data_ = {};
    }
}

void QuitNotificationModel::Save() const { platform::PlayerPrefs::SetString(kStoreKey, platform::Json::Write(data_)); }

// The logged row number counts from 1: index 0 is reported as row 1.
bool QuitNotificationModel::AcceptRow(const QuitNotificationConfig& row, std::size_t index) {
    if (ParseDelay(row)) return true;
    platform::Log::Error("[QuitNotificationModel] QuitNotificationConfig row " + std::to_string(index + 1) + " ('" +
                             row.ID + "'): Delay '" + row.Delay + "' is not a time span; the row is skipped",
                         this);
    return false;
}

}  // namespace game
