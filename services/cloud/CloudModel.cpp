#include "services/cloud/CloudModel.h"

#include <string>

#include "platform/prefs/PlayerPrefs.h"

namespace services {

namespace {

std::string TimeText(platform::DateTime time) { return time.ToString("G"); }

} // namespace

void CloudModel::SetState(CloudConnectionState state) {
    if (state == state_) return;
    state_ = state;
    Changed.Invoke();
}

void CloudModel::SetLastChangeTime(platform::DateTime time) {
    lastChangeTime_ = time;
    platform::PlayerPrefs::SetString(kTimeKey, TimeText(time));
}

void CloudModel::Persist() const {
    platform::PlayerPrefs::SetInt(kStateKey, static_cast<int>(state_));
    platform::PlayerPrefs::SetString(kTimeKey, TimeText(lastChangeTime_));
    platform::PlayerPrefs::Save();
}

void CloudModel::Inject() {
    const int stored = platform::PlayerPrefs::GetInt(kStateKey, 0);
    SetState(stored == static_cast<int>(CloudConnectionState::Connected) ? CloudConnectionState::Connected
                                                                         : CloudConnectionState::NotConnected);
    const std::string text = platform::PlayerPrefs::GetString(kTimeKey, TimeText(platform::DateTime::MinValue()));
    platform::DateTime time;
    // An unreadable text counts as no change ever, so the cloud wins a conflict.
    if (!platform::DateTime::TryParseExact(text, "G", time)) time = platform::DateTime::MinValue();
    lastChangeTime_ = platform::DateTime::SpecifyKind(time, platform::DateTimeKind::Utc);
    Changed.Invoke();
}

} // namespace services
