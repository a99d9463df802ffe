#include "services/cloud/CloudModel.h"

#include <cstdint>
#include <string>

#include "framework/state/UnreadableText.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/Log.h"

namespace services {

namespace {

// The text holds whole seconds. Rounded down, a change made after a cloud
// snapshot within the same second would read back as older than it, and the
// next start would restore the snapshot over that change; rounded up it stays
// after it.
std::string TimeText(platform::DateTime time) {
    constexpr std::int64_t second = platform::TimeSpan::TicksPerSecond;
    const std::int64_t part = time.Ticks() % second;
    if (part != 0 && time.Ticks() <= platform::DateTime::MaxTicks - (second - part))
        time = platform::DateTime(time.Ticks() + (second - part), time.Kind());
    return time.ToString("G");
}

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
    if (!platform::DateTime::TryParseExact(text, "G", time)) {
        // Counted as no change ever; kept aside and counted as unreadable, so
        // the start-up sync lets no snapshot replace the state on that word.
        const std::string side = framework::KeepUnreadableText(kTimeKey, text);
        platform::Log::Error("[CloudModel] The change time under \"" + std::string(kTimeKey) + "\" does not read ('" +
                             text + "'); kept under \"" + side + "\"");
        time = platform::DateTime::MinValue();
    }
    lastChangeTime_ = platform::DateTime::SpecifyKind(time, platform::DateTimeKind::Utc);
    Changed.Invoke();
}

} // namespace services
