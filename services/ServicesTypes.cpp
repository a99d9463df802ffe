/*
 * Adds the service classes to the type registry it is given, from the base types through the
 * start-up, cloud and analytics groups. Most classes are registered here one by one, while two
 * helper functions add further cloud and analytics types to the same registry. The function keeps
 * no state of its own, so its whole effect lies in the registry passed in.
 */
#include "services/ServicesTypes.h"

#include "platform/runtime/TypeInfo.h"
#include "services/ads/AdvertisementManager.h"
#include "services/analytics/AnalyticsRegistration.h"
#include "services/analytics/AnalyticsService.h"
#include "services/analytics/AppPlatformService.h"
#include "services/billing/BillingService.h"
#include "services/cloud/CloudComponents.h"
#include "services/cloud/CloudService.h"
#include "services/cloud/GameServicesService.h"
#include "services/core/DestroyOnWake.h"
#include "services/core/FinallyInitializedService.h"
#include "services/core/GameEngineEventListener.h"
#include "services/core/ServiceStatusInfo.h"
#include "services/device/AuthenticationManagerService.h"
#include "services/device/AuthenticationService.h"
#include "services/device/CheckSpaceService.h"
#include "services/device/UserAgreementService.h"
#include "services/internet/InternetService.h"
#include "services/notifications/NotificationService.h"
#include "services/notifications/PushController.h"
#include "services/notifications/PushMessageReceiver.h"
#include "services/device/ReviewService.h"
#include "services/device/PlayerDataService.h"
#include "services/device/LeaderboardService.h"
#include "services/cloud/GameServicesAchievements.h"
#include "services/cloud/CloudServicesManager.h"
#include "services/device/AppUpdateService.h"
#include "services/startup/LeaderboardsProviderService.h"
#include "services/startup/OnlineServicesCoreService.h"
#include "services/startup/PermissionService.h"
#include "services/startup/StartupSignalService.h"
#include "services/time/TimeService.h"
#include "services/version/CheckVersionService.h"

namespace services {

// The registry is borrowed by reference: the caller owns it, and nothing here stores it. Through
// this call it receives only the types listed below and those the two helpers add, so a new
// service needs a line here or in one of them.
void RegisterServicesTypes(platform::TypeRegistry& registry) {
    // Each class is given as a template argument with no object passed, so these lines describe
    // types and do not hand over running services.
    registry.Register<IService>();
    registry.Register<Service>();
    registry.Register<FinallyInitializedService>();
    registry.Register<GameEngineEventListener>();
    registry.Register<DestroyOnWake>();
    registry.Register<PushController>();
    registry.Register<PushMessageReceiver>();
    registry.Register<ServiceStatusInfo>();
    registry.Register<InternetService>();
    // The start-up gates.
    registry.Register<UserAgreementService>();
    registry.Register<CheckSpaceService>();
    registry.Register<AuthenticationManagerService>();
    registry.Register<CheckVersionService>();
    registry.Register<TimeService>();
    registry.Register<OnlineServicesCoreService>();
    registry.Register<PermissionService>();
    registry.Register<NotificationService>();
    registry.Register<ReviewService>();
    registry.Register<AppUpdateService>();
    registry.Register<StartupSignalService>();
    registry.Register<LeaderboardsProviderService>();
    registry.Register<BillingService>();
    registry.Register<AdvertisementManager>();
    // Cloud saves and sign-in.
    registry.Register<GameServicesService>();
    registry.Register<AuthenticationService>();
    registry.Register<CloudService>();
    // Further cloud types are listed inside this helper, so look there as well before adding one
    // here.
    RegisterCloudTypes(registry);
    registry.Register<PlayerDataService>();
    registry.Register<LeaderboardService>();
    registry.Register<GameServicesAchievements>();
    registry.Register<CloudServicesManager>();
    // Analytics and its SDK's start-up.
    registry.Register<AppPlatformService>();
    registry.Register<AnalyticsService>();
    // Works like the cloud helper: the types it adds are kept in its own list, apart from the two
    // analytics services registered just above.
    RegisterAnalyticsTypes(registry);
}

} // namespace services
