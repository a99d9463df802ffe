/*
 * Keeps the channels, the pending notifications and the shown ones in lists, and stores them with
 * the last number used in a state file. The constructor loads that file, the changing methods
 * alter the lists in memory and call Save, and Flush does the writing when dirty_ is set, from
 * Deliver and from the destructor. Send and SendWithId put a notification into pending_, and Show
 * moves it to shown_ once its time has come. SendWithId also sees to it that a number it files
 * stands in one list only.
 */
#include "platform/device/LocalNotificationCentre.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"

namespace platform {

namespace {
constexpr const char* kTag = "[NotificationCentre] ";
}

LocalNotificationCentre::LocalNotificationCentre(std::filesystem::path stateFile, Desktop desktop)
    : stateFile_(std::move(stateFile)) {
    // Otherwise desktop_ stays null, and Show just logs and records what is due.
    if (desktop == Desktop::Show) desktop_ = std::make_unique<DesktopNotifier>();
    Load();
}

void LocalNotificationCentre::Log(const std::string& line) const { Log::Info(std::string(kTag) + line); }

void LocalNotificationCentre::Load() {
    std::error_code ec;
    // An empty path means a centre without a file: Flush returns early on it as well. A missing
    // file is a plain first start with empty lists.
    if (stateFile_.empty() || !std::filesystem::exists(stateFile_, ec)) return;
    std::ifstream in(stateFile_, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    try {
        // Read into a local first, so a format error leaves the members as they were, which is
        // empty.
        NotificationState state = NotificationStateFile::Read(text.str());
        channels_ = std::move(state.channels);
        pending_ = std::move(state.pending);
        shown_ = std::move(state.shown);
        lastNumber_ = state.lastNumber;
    } catch (const FormatError& e) {
        // Kept for a look later; the centre starts empty rather than guess.
        std::filesystem::path aside = stateFile_;
        // For example "state.json" is moved to "state.json.unreadable". Once it is out of the way,
        // the next Flush cannot write over it.
        aside += ".unreadable";
        std::filesystem::rename(stateFile_, aside, ec);
        Log::Error(std::string(kTag) + "Unreadable state file " + stateFile_.string() + " (" + e.what() +
                   "); kept as " + aside.string() + ", starting with no channels or notifications");
    }
}

LocalNotificationCentre::~LocalNotificationCentre() { Flush(); }

void LocalNotificationCentre::Flush() {
    if (!dirty_ || stateFile_.empty()) return;
    dirty_ = false;
    NotificationState state{channels_, pending_, shown_, lastNumber_};
    std::error_code ec;
    // The error is not looked at here: a bare file name has an empty parent and needs no folder,
    // and a folder that could not be made shows up as a failed write below.
    std::filesystem::create_directories(stateFile_.parent_path(), ec);
    // Written beside and renamed over, so a crash mid-write leaves the old state.
    std::filesystem::path temporary = stateFile_;
    // In the same folder as the target, so the rename stays within one file system and can replace
    // the file in one step.
    temporary += ".tmp";
    {
        // The enclosing block ends the stream's life, so the file is closed before it is renamed.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << NotificationStateFile::Write(state);
        if (!out) {
            Log::Error(std::string(kTag) + "Could not write " + temporary.string());
            return;
        }
    }
    std::filesystem::rename(temporary, stateFile_, ec);
    if (ec) Log::Error(std::string(kTag) + "Could not replace " + stateFile_.string() + ": " + ec.message());
}

// Nobody is asked here; the request is only counted.
void LocalNotificationCentre::RequestPostPermission() { ++permissionRequests_; }

void LocalNotificationCentre::RegisterChannel(const std::string& id, const NotificationChannelDescription& channel) {
    CreateChannel(id, channel);
}

void LocalNotificationCentre::CreateChannel(const std::string& id, NotificationChannelDescription channel) {
    // A known id has its description replaced in place, which keeps the channels in the order they
    // were first registered.
    auto it = std::find_if(channels_.begin(), channels_.end(), [&](const auto& entry) { return entry.first == id; });
    if (it != channels_.end())
        it->second = std::move(channel);
    else
        channels_.emplace_back(id, std::move(channel));
    Log("Channel created: " + id);
    Save();
}

void LocalNotificationCentre::DeleteChannel(const std::string& id) {
    // An unknown id changes nothing and is not logged. Notifications already sent on a deleted
    // channel stay pending, and Show does not look the channel up again.
    if (std::erase_if(channels_, [&](const Channel& entry) { return entry.first == id; }) == 0) return;
    Log("Channel deleted: " + id);
    Save();
}

const NotificationChannelDescription* LocalNotificationCentre::FindChannel(const std::string& id) const {
    // The answer points into channels_, so it must not be kept across a call that adds or deletes
    // a channel.
    for (const auto& [channelId, channel] : channels_)
        if (channelId == id) return &channel;
    return nullptr;
}

std::vector<std::string> LocalNotificationCentre::ChannelIds() const {
    std::vector<std::string> ids;
    for (const auto& entry : channels_) ids.push_back(entry.first);
    return ids;
}

std::int32_t LocalNotificationCentre::Schedule(const std::string& channelId, DeviceNotification notification) {
    return Send(channelId, std::move(notification));
}

std::int32_t LocalNotificationCentre::Send(const std::string& channelId, DeviceNotification notification) {
    // Checked before a number is taken, so a call with an unknown channel does not use one up.
    if (!FindChannel(channelId))
        throw ArgumentError("No notification channel '" + channelId + "' was created");
    // Tested before the increment, since going past INT32_MAX would be signed overflow.
    if (lastNumber_ == INT32_MAX) throw InvalidOperationError("The notification numbers are used up");
    const std::int32_t number = ++lastNumber_;
    SendWithId(number, channelId, std::move(notification));
    return number;
}

void LocalNotificationCentre::SendWithId(std::int32_t number, const std::string& channelId,
                                         DeviceNotification notification) {
    // Checked here as well because callers can come in directly with a number of their own,
    // without passing through Send.
    if (!FindChannel(channelId))
        throw ArgumentError("No notification channel '" + channelId + "' was created");
    // Logged before the notification is moved into the list, while its fire time can still be
    // read.
    Log("Scheduled " + std::to_string(number) + " on " + channelId + " for " + notification.fireTime.ToString("o"));
    // A shown notification under the number gives way to the new one.
    std::erase_if(shown_, [&](const Scheduled& entry) { return entry.number == number; });
    auto it = std::find_if(pending_.begin(), pending_.end(), [&](const Scheduled& e) { return e.number == number; });
    if (it != pending_.end())
        *it = {number, channelId, std::move(notification)};
    else
        pending_.push_back({number, channelId, std::move(notification)});
    // Keeps Send from giving out a number a caller chose: with lastNumber_ at 7, SendWithId(40)
    // raises it to 40 and the next Send answers 41. A lower number, such as 3, leaves it at 7.
    lastNumber_ = std::max(lastNumber_, number);
    Save();
}

NotificationStatus LocalNotificationCentre::Status(std::int32_t number) const {
    auto has = [&](const std::vector<Scheduled>& list) {
        return std::any_of(list.begin(), list.end(), [&](const Scheduled& e) { return e.number == number; });
    };
    if (has(pending_)) return NotificationStatus::Scheduled;
    if (has(shown_)) return NotificationStatus::Delivered;
    return NotificationStatus::Unknown;
}

// Touches pending notifications only; a shown one needs CancelDisplayed. Save is called only when
// an entry was really removed.
void LocalNotificationCentre::Remove(std::int32_t number) {
    if (std::erase_if(pending_, [&](const Scheduled& entry) { return entry.number == number; })) Save();
}

void LocalNotificationCentre::CancelDisplayed(std::int32_t number) {
    if (std::erase_if(shown_, [&](const Scheduled& entry) { return entry.number == number; })) Save();
}

// The number may stand in either list, so both are searched.
void LocalNotificationCentre::Cancel(std::int32_t number) {
    Remove(number);
    CancelDisplayed(number);
}

void LocalNotificationCentre::CancelAllDisplayed() {
    if (shown_.empty()) return;
    shown_.clear();
    Save();
}

void LocalNotificationCentre::CancelAll() {
    if (shown_.empty() && pending_.empty()) return;
    shown_.clear();
    pending_.clear();
    Save();
}

// Flushes in the same call, so the move to shown_ is not left waiting for the destructor. Other
// unsaved changes are written along with it, even when nothing was due.
int LocalNotificationCentre::Deliver(DateTime now) {
    const int shown = Show(now);
    Flush();
    return shown;
}

// Takes the due entries out of pending_ first and then shows them in order of time. A fire time
// equal to now is due: with entries at 9:00, 10:00 and 11:00 and now at 10:00, the first two are
// shown, the third stays and the answer is 2.
int LocalNotificationCentre::Show(DateTime now) {
    std::vector<Scheduled> due;
    std::erase_if(pending_, [&](Scheduled& entry) {
        if (entry.notification.fireTime > now) return false;
        due.push_back(std::move(entry));
        return true;
    });
    if (due.empty()) return 0;
    // Several can be due at once when the game was not running. The stable sort keeps entries with
    // the same fire time in their pending_ order.
    std::stable_sort(due.begin(), due.end(), [](const Scheduled& a, const Scheduled& b) {
        return a.notification.fireTime < b.notification.fireTime;
    });
    for (Scheduled& entry : due) {
        Log("Shown " + std::to_string(entry.number) + " on " + entry.channelId + ": " + entry.notification.title);
        // The result is not used: the entry counts as shown whether or not the desktop displayed
        // it.
        if (desktop_) desktop_->Show(entry.notification.title, entry.notification.text);
        shown_.push_back(std::move(entry));
    }
    Save();
    // The entries were moved out above, but the vector still has its length, so this is the number
    // shown.
    return static_cast<int>(due.size());
}

}  // namespace platform
