/*
 * Enters the notification, screen, version and web classes into the type, component and balance
 * registries, and instantiates the JSON code for lists of the three config records. The core state
 * registration calls each of the three functions at the end of its own counterpart, so they run as
 * part of it.
 */
#include "game/core/DeviceEdgeTypes.h"

#include "framework/balance/BalanceRowType.h"
#include "game/core/notifications/FirstGameFlagsController.h"
#include "game/core/notifications/LocalNotificationsController.h"
#include "game/core/notifications/NotificationTestPanel.h"
#include "game/core/notifications/QuitNotificationController.h"
#include "game/core/screen/OrientationTracker.h"
#include "game/core/screen/SafeAreaClamp.h"
#include "game/core/version/BuildVersionLabel.h"
#include "game/core/version/LocationSaveVersionReset.h"
#include "game/core/web/ServerManager.h"
#include "game/core/web/SocialProfileStore.h"
#include "game/core/web/WebLoginClient.h"
#include "platform/codec/JsonRecord.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/ui/widgets/InputField.h"
#include "platform/ui/widgets/Text.h"

// These stand outside the game namespace, hence the qualified names. The three element types are
// the same ones added as balance rows at the end, so a new config row of this kind touches both
// places and the type list.
HF_JSON_INSTANTIATE(std::vector<game::ChannelConfig>);
HF_JSON_INSTANTIATE(std::vector<game::NotificationConfig>);
HF_JSON_INSTANTIATE(std::vector<game::QuitNotificationConfig>);

namespace game {

// The widest of the three lists: it holds the config and data records as well as the classes that
// are also entered as components below.
void RegisterDeviceEdgeTypes(platform::TypeRegistry& registry) {
    registry.Register<ChannelConfig>();
    registry.Register<NotificationConfig>();
    registry.Register<NotificationsModel>();
    registry.Register<LocalNotificationsController>();
    registry.Register<FirstGameFlagsController>();
    registry.Register<NotificationTestPanel>();
    registry.Register<QuitNotificationConfig>();
    registry.Register<QuitNotificationData>();
    registry.Register<QuitNotificationModel>();
    registry.Register<QuitNotificationController>();
    registry.Register<OrientationTracker>();
    registry.Register<SafeAreaClamp>();
    registry.Register<LocationSaveVersionReset>();
    registry.Register<BuildVersionLabel>();
    registry.Register<ServerManager>();
    registry.Register<SocialProfileStore>();
    registry.Register<WebLoginClient>();
}

// Holds the classes from the type list except the three config records, the quit notification data
// and the first-game flags controller, which are entered there as types only.
void RegisterDeviceEdgeComponents() {
    platform::ComponentRegistry::Register<NotificationsModel>();
    platform::ComponentRegistry::Register<LocalNotificationsController>();
    platform::ComponentRegistry::Register<NotificationTestPanel>();
    // The test panel needs this second step besides its component entry; it is the only class here
    // with one.
    NotificationTestPanel::RegisterMessages();
    platform::ComponentRegistry::Register<QuitNotificationModel>();
    platform::ComponentRegistry::Register<QuitNotificationController>();
    platform::ComponentRegistry::Register<OrientationTracker>();
    platform::ComponentRegistry::Register<SafeAreaClamp>();
    platform::ComponentRegistry::Register<LocationSaveVersionReset>();
    platform::ComponentRegistry::Register<BuildVersionLabel>();
    platform::ComponentRegistry::Register<ServerManager>();
    platform::ComponentRegistry::Register<SocialProfileStore>();
    platform::ComponentRegistry::Register<WebLoginClient>();
}

// Only the three config records are rows; the models and controllers that stand beside them in the
// type list are not.
void RegisterDeviceEdgeBalanceTypes(framework::BalanceTypes& types) {
    types.Add<ChannelConfig>();
    types.Add<NotificationConfig>();
    types.Add<QuitNotificationConfig>();
}

}  // namespace game
