#include "services/notifications/PushMessageLoader.h"

#include <cmath>

#include "platform/runtime/Log.h"
#include "platform/runtime/TimeSpan.h"

namespace services {

namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

bool Excluded(std::string_view key) {
    for (std::string_view fragment : RemotePushMessageLoader::kExcludedFragments)
        if (key.find(fragment) != std::string_view::npos) return true;
    return false;
}

}  // namespace

void RemotePushMessageLoader::Log(const std::string& line) { platform::Log::Info(line); }

PushMessage RemotePushMessageLoader::Parse(std::string_view text) {
    PushMessage message;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        const std::size_t equals = item.find('=');
        if (equals == std::string_view::npos) continue;
        const std::string_view key = Trim(item.substr(0, equals));
        const std::string_view value = Trim(item.substr(equals + 1));
        if (key.empty()) continue;
        if (item.find(kTitleKey) != std::string_view::npos) message.Title = value;
        if (item.find(kBodyKey) != std::string_view::npos) message.Message = value;
        if (!Excluded(key)) message.ReceivedData.insert_or_assign(std::string(key), std::string(value));
    }
    return message;
}

void RemotePushMessageLoader::OnMessage(std::string_view text) {
    if (!text.empty()) {
        pending_.push_back(Parse(text));
        return;
    }
    if (!pending_.empty() && callback_) {
        const std::vector<PushMessage> batch = pending_;
        pending_.clear();
        callback_(batch);
        return;
    }
    pending_.clear();
}

platform::DateTime RemotePushMessageLoader::TimestampToDate(double milliseconds) {
    const auto ticks = static_cast<std::int64_t>(std::llround(milliseconds * platform::TimeSpan::TicksPerMillisecond));
    return platform::DateTime(platform::DateTime::UnixEpochTicks + ticks, platform::DateTimeKind::Utc);
}

}  // namespace services
