#pragma once
// Which back end the notification service forwards to: "AndroidNotifications"
// (the device's notification system), "DummyNotificationService" (nothing is
// sent) or "AppStore" (a back end this build does not have).

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "services/core/ServiceSettings.h"

namespace services {

class NotificationService;
class AbstractNotificationService;

struct NotificationServiceSettings : IConcreteSettings {
    using ServiceType = NotificationService;
    static constexpr std::string_view kTypeName = "Services.Notifications.NotificationServiceSettings";
    static constexpr std::array<std::string_view, 3> kPlatformIds = {"AndroidNotifications", "AppStore",
                                                                     "DummyNotificationService"};

    std::string Platform;

    std::string_view SettingsTypeName() const override { return kTypeName; }

    // {"$type", "Platform"}; an unknown back end id is an error naming it.
    static std::unique_ptr<IConcreteSettings> Read(const nlohmann::json& fields, std::string& error);
    // The back end of the id; null for one this build has not.
    static std::unique_ptr<AbstractNotificationService> MakePlatform(std::string_view id);
};

} // namespace services
