#pragma once
// Makes local pushes: a title and a text at a UTC fire time, moved out of the
// night (PushQuietHours) and handed, as a delay from now, to the notification
// service on the push channel. A fire time not in the future makes nothing.
// The service is looked up at every call, so a creator never outlives it.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/runtime/DateTime.h"
#include "platform/runtime/TimeSpan.h"

namespace services {

class IPushCreator {
public:
    virtual ~IPushCreator() = default;
    // The notification number, or none when nothing was scheduled.
    virtual std::optional<std::int32_t> CreatePush(const std::string& title, const std::string& message,
                                                   platform::DateTime fireTimeUtc) = 0;
    virtual void CancelAllNotifications() = 0;
};

class LocalPushCreator : public IPushCreator {
public:
    explicit LocalPushCreator(std::string channelId) : channelId_(std::move(channelId)) {}

    std::optional<std::int32_t> CreatePush(const std::string& title, const std::string& message,
                                           platform::DateTime fireTimeUtc) override;
    void CancelAllNotifications() override {}

    // The delay the last push was given.
    std::optional<platform::TimeSpan> LastDelay() const { return lastDelay_; }

private:
    std::string channelId_;
    std::optional<platform::TimeSpan> lastDelay_;
};

class DummyPushCreator : public IPushCreator {
public:
    std::optional<std::int32_t> CreatePush(const std::string&, const std::string&, platform::DateTime) override {
        return std::nullopt;
    }
    void CancelAllNotifications() override {}
};

}  // namespace services
