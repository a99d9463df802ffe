#include "services/notifications/NotificationServiceSettings.h"

#include "services/core/detail/SettingsFields.h"
#include "services/notifications/AndroidNotificationsBehaviour.h"
#include "services/notifications/DummyNotificationService.h"

namespace services {

std::unique_ptr<IConcreteSettings> NotificationServiceSettings::Read(const nlohmann::json& fields, std::string& error) {
    auto settings = std::make_unique<NotificationServiceSettings>();
    if (!detail::ReadChoice(fields, "Platform", kPlatformIds, settings->Platform, error)) {
        error = "\"Platform\": " + error;
        return nullptr;
    }
    return settings;
}

std::unique_ptr<AbstractNotificationService> NotificationServiceSettings::MakePlatform(std::string_view id) {
    if (id == "AndroidNotifications") return std::make_unique<AndroidNotificationsBehaviour>();
    if (id == "DummyNotificationService") return std::make_unique<DummyNotificationService>();
    return nullptr;
}

} // namespace services
