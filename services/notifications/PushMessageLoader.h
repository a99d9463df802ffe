#pragma once
// Turns the texts the messaging bridge hands over ("key=value,key=value")
// into push messages and passes them on in batches: a text adds a message, an
// empty text delivers what is pending (once) to the callback.
//
// Parsing never throws: an item without "=" is skipped, a repeated key keeps
// its last value. Items whose key holds "push.notification.title" or
// "push.notification.body" give the title and the message; keys holding one
// of the excluded fragments (the bridge's own fields) stay out of the data.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "services/notifications/PushMessage.h"
#include "platform/runtime/DateTime.h"

namespace services {

class IPushMessageLoader {
public:
    virtual ~IPushMessageLoader() = default;
    virtual void LoadMessage() = 0;
};

class RemotePushMessageLoader : public IPushMessageLoader {
public:
    static constexpr std::string_view kPrefix = "PUSH_REMOTE::";
    static constexpr std::string_view kTitleKey = "push.notification.title";
    static constexpr std::string_view kBodyKey = "push.notification.body";
    static constexpr std::array<std::string_view, 4> kExcludedFragments = {"push", "from", "sender", "collapse_key"};

    explicit RemotePushMessageLoader(PushMessagesReceived callback) : callback_(std::move(callback)) {}

    void LoadMessage() override {}
    void OnMessage(std::string_view text);
    const std::vector<PushMessage>& Pending() const { return pending_; }

    static PushMessage Parse(std::string_view text);
    // Writes the prefix and the text, then one line per value.
    template <class Map>
    static void LogRemote(std::string_view text, const Map& values);
    // The Unix epoch plus the milliseconds, in UTC.
    static platform::DateTime TimestampToDate(double milliseconds);

private:
    static void Log(const std::string& line);

    PushMessagesReceived callback_;
    std::vector<PushMessage> pending_;
};

template <class Map>
void RemotePushMessageLoader::LogRemote(std::string_view text, const Map& values) {
    Log(std::string(kPrefix) + std::string(text));
    for (const auto& [key, value] : values)
        Log(std::string(kPrefix) + "key:" + std::string(key) + " value:" + std::string(value));
}

// Loaders that load nothing.
class DummyPushMessageLoader : public IPushMessageLoader {
public:
    static constexpr std::string_view kPrefix = "REMOTE_MSG_RECIEVED::";
    void Initialize(PushMessagesReceived callback) { callback_ = std::move(callback); }
    void LoadMessage() override {}

private:
    PushMessagesReceived callback_;
};

class NullPushMessageLoader : public IPushMessageLoader {
public:
    void LoadMessage() override {}
};

}  // namespace services
