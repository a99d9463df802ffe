/*
 * Tells the runtime's registries which types this part of the program brings: reflected types,
 * balance row types and scene components, each through a function of its own that works on the
 * registry it is given or on a static one. Registering the types also fills the process-wide table
 * of event descriptors, so that table is complete only once RegisterAnalyticsTypes has run.
 */
#include "services/analytics/AnalyticsRegistration.h"

#include "framework/balance/BalanceRowType.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/widgets/Button.h"
#include "services/ads/AdRequestButtons.h"
#include "services/ads/controllers/AdvertisementServiceController.h"
#include "services/ads/controllers/MediationAdsExtraParametersController.h"
#include "services/analytics/controllers/AnalyticsEventsModel.h"
#include "services/analytics/controllers/AnalyticsSystemController.h"
#include "services/analytics/controllers/EventAggregationController.h"
#include "services/analytics/controllers/PauseAnalyticsController.h"
#include "services/analytics/controllers/ProgressAnalyticsController.h"
#include "services/analytics/events/AccrualEvents.h"
#include "services/analytics/events/AnalyticsEventDescriptors.h"
#include "services/analytics/events/SystemAnalyticsEvents.h"
#include "services/analytics/logging/ApplicationLoggerService.h"
#include "services/bridges/AdRequestSceneController.h"
#include "services/bridges/BillingSceneController.h"
#include "services/bridges/PurchaseBusEvents.h"
#include "services/delivery/AddressablesSceneController.h"
#include "services/delivery/AssetDeliveryService.h"

namespace services {

// The table is built on the first call and is the same object for every caller; the language makes
// that first construction happen once even when threads race for it.
AnalyticsEventDescriptors& AnalyticsEventDescriptors::Shared() {
    static AnalyticsEventDescriptors descriptors;
    return descriptors;
}

// Takes the table as an argument, so it can fill a table other than the shared one. Only three
// events get a descriptor: SessionStartEvent and PurchaseCompletedEvent, for instance, are
// registered as types below but have no entry here.
void RegisterAnalyticsEventDescriptors(AnalyticsEventDescriptors& descriptors) {
    descriptors.Add<SceneLoadedEvent>();
    descriptors.Add<ApplicationPauseEvent>();
    descriptors.Add<PurchaseStatusEvent>();
}

void RegisterAnalyticsTypes(platform::TypeRegistry& registry) {
    registry.Register<IAccrualEvent>();
    registry.Register<ILevelEvent>();
    registry.Register<IPurchaseAnalyticsEvent>();
    registry.Register<SceneLoadedEvent>();
    registry.Register<SessionStartEvent>();
    registry.Register<ApplicationPauseEvent>();
    registry.Register<PurchaseStatusEvent>();
    registry.Register<PurchaseCompletedEvent>();
    registry.Register<AnalyticsEventsModel>();
    registry.Register<AnalyticsSystemController>();
    registry.Register<PauseAnalyticsController>();
    registry.Register<ProgressAnalyticsController>();
    registry.Register<EventAggregationController>();
    registry.Register<ApplicationLoggerService>();
    registry.Register<AdvertisementServiceController>();
    registry.Register<MediationAdsExtraParametersController>();
    registry.Register<BillingSceneController>();
    registry.Register<AssetDeliveryService>();
    registry.Register<AdRequestButtons>();
    registry.Register<AdPlacementRequest>();
    registry.Register<AdRequestSceneController>();
    registry.Register<AddressablesSceneController>();
    // The types go in first and the descriptors last. This step writes to the shared table
    // whichever registry was passed in, so a second call with another registry adds the same
    // descriptors again.
    RegisterAnalyticsEventDescriptors(AnalyticsEventDescriptors::Shared());
}

void RegisterAnalyticsBalanceTypes(framework::BalanceTypes& types) { types.Add<EventAggregateConfig>(); }

// These three classes also stand in RegisterAnalyticsTypes. The two lists are kept by hand, so a
// new scene component of this kind needs a line in both.
void RegisterAnalyticsComponents() {
    platform::ComponentRegistry::Register<BillingSceneController>();
    platform::ComponentRegistry::Register<AddressablesSceneController>();
    platform::ComponentRegistry::Register<AdRequestButtons>();
}

}  // namespace services
