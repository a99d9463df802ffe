#include "services/notifications/LocalPushCreator.h"

#include "platform/runtime/Log.h"
#include "services/core/ServicesManager.h"
#include "services/notifications/NotificationService.h"
#include "services/notifications/PushQuietHours.h"

namespace services {

namespace {
constexpr std::string_view kTag = "[LocalPushCreator]";
constexpr platform::TimeSpan kOneDay(1, 0, 0, 0);
}  // namespace

platform::DateTime PushQuietHours::Adjust(platform::DateTime fireTimeUtc) {
    if (fireTimeUtc.Kind() != platform::DateTimeKind::Utc)
        fireTimeUtc = platform::DateTime::SpecifyKind(fireTimeUtc, platform::DateTimeKind::Utc);
    const platform::DateTime local = fireTimeUtc.ToLocalTime();
    const platform::DateTime today = local - local.TimeOfDay();
    const platform::DateTime start = today + platform::TimeSpan(kStartHour, 0, 0);
    const platform::DateTime endToday = today + platform::TimeSpan(kEndHour, 0, 0);
    const platform::DateTime endTomorrow = endToday + kOneDay;
    platform::DateTime adjusted = local;
    if (local > start && local < endTomorrow) adjusted = endTomorrow;
    else if (local < endToday) adjusted = endToday;
    return adjusted.ToUniversalTime();
}

std::optional<std::int32_t> LocalPushCreator::CreatePush(const std::string& title, const std::string& message,
                                                         platform::DateTime fireTimeUtc) {
    const platform::DateTime now = platform::DateTime::UtcNow();
    if (fireTimeUtc.Kind() != platform::DateTimeKind::Utc)
        fireTimeUtc = platform::DateTime::SpecifyKind(fireTimeUtc, platform::DateTimeKind::Utc);
    if (fireTimeUtc <= now) return std::nullopt;
    const platform::TimeSpan delay = PushQuietHours::Adjust(fireTimeUtc) - now;
    lastDelay_ = delay;

    ServicesManager* manager = ServicesManager::Instance();
    NotificationService* service = manager ? manager->Get<NotificationService>() : nullptr;
    if (!service || !service->Platform()) {
        platform::Log::Warning(std::string(kTag) + " No notification service; the push '" + title + "' is dropped");
        return std::nullopt;
    }
    NotificationParams params;
    params.title = title;
    params.text = message;
    // The device shows notifications on its own clock.
    params.fireTime = platform::DateTime::Now() + delay;
    try {
        const std::int32_t id = service->Schedule(channelId_, std::move(params));
        if (id < 0) return std::nullopt;
        return id;
    } catch (const std::exception& e) {
        platform::Log::Error(std::string(kTag) + " The push '" + title + "' was not scheduled: " + e.what());
        return std::nullopt;
    }
}

}  // namespace services
