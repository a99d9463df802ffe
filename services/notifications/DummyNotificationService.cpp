#include "services/notifications/DummyNotificationService.h"

#include "platform/runtime/Errors.h"

namespace services {

platform::Task<void> DummyNotificationService::Initialize() { co_return; }

std::int32_t DummyNotificationService::ScheduleWithId(std::int32_t, const std::string&, NotificationParams) {
    throw platform::NotImplementedError("DummyNotificationService cannot schedule under a given number");
}

}  // namespace services
