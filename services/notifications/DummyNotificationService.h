#pragma once
// A back end that holds no channels and sends nothing: Schedule and
// Reschedule answer -1, the numbered schedule is not implemented.

#include "services/notifications/AbstractNotificationService.h"

namespace services {

class DummyNotificationService : public AbstractNotificationService {
public:
    platform::Task<void> Initialize() override;
    bool HasChannel(const std::string&) const override { return false; }
    std::int32_t ScheduleWithId(std::int32_t id, const std::string& channelId, NotificationParams params) override;
    std::int32_t Schedule(const std::string&, NotificationParams) override { return -1; }
    std::int32_t Reschedule(std::int32_t, const std::string&, NotificationParams) override { return -1; }
    void Create(const std::string&, const NotificationChannelParams&) override {}
    void DeleteChannel(const std::string&) override {}
    void Remove(std::int32_t) override {}
    void Cancel(std::int32_t) override {}
    void CancelAll() override {}
};

}  // namespace services
