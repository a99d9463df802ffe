#include "services/notifications/NotificationChannelConfig.h"

#include "services/notifications/NotificationVibration.h"

namespace services {

std::string NotificationVibration::ToString() const {
    std::string text;
    for (std::size_t i = 0; i < Pattern.size(); ++i) {
        if (i) text += ',';
        text += std::to_string(Pattern[i]);
    }
    return text;
}

NotificationChannelParams NotificationChannelConfig::ToParams() const {
    NotificationChannelParams params;
    params.name = Name;
    params.canBypassDoNotDisturb = CanBypassDnd;
    params.description = Description;
    params.lightEnabled = LightsEnabled;
    params.lightOnMilliseconds = LightOnMilliseconds;
    params.lightOffMilliseconds = LightOffMilliseconds;
    params.lightColor = platform::Color(1, 1, 1, 1);
    params.vibrationPattern = {0, 100, 100, 100};
    params.importance = Importance;
    params.lockScreenVisibility = LockScreenVisibility;
    params.sound = Sound;
    params.canShowBadge = CanShowBadge;
    return params;
}

}  // namespace services
