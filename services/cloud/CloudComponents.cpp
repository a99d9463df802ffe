/*
 * Enters the cloud save types in two registries. The type registry is passed in by the caller,
 * while the component registry is reached through static calls. A scene component here appears in
 * both functions, so adding one means adding two lines.
 */
#include "services/cloud/CloudComponents.h"

#include "platform/engine/ComponentRegistration.h"
#include "services/cloud/CloudController.h"
#include "services/cloud/GameServicesAuthentication.h"
#include "services/cloud/GameServicesCloud.h"
#include "services/cloud/CloudLoadButton.h"
#include "services/cloud/CloudStateEventRelay.h"
#include "services/device/PlayerNameComponent.h"
#include "services/cloud/CloudEvents.h"
#include "services/cloud/CloudSaveController.h"

namespace services {

// Takes the bus events and the service behaviours with their interfaces as well as the components.
void RegisterCloudTypes(platform::TypeRegistry& registry) {
    registry.Register<CloudModel>();
    registry.Register<CloudController>();
    registry.Register<CloudSaveController>();
    registry.Register<CloudSyncFinishedEvent>();
    registry.Register<CloudDisconnectedEvent>();
    registry.Register<CloudSnapshotLoadedEvent>();
    registry.Register<CloudSaveStartedEvent>();
    registry.Register<CloudStateEventRelay>();
    registry.Register<CloudLoadButton>();
    registry.Register<PlayerNameComponent>();
    registry.Register<ICloudBehaviour>();
    registry.Register<GameServicesCloud>();
    registry.Register<IAuthenticationBehaviour>();
    registry.Register<GameServicesAuthentication>();
}

// Holds just the six scene components; the events and behaviours have no entry here.
void RegisterCloudComponents() {
    platform::ComponentRegistry::Register<CloudModel>();
    platform::ComponentRegistry::Register<CloudController>();
    platform::ComponentRegistry::Register<CloudSaveController>();
    platform::ComponentRegistry::Register<CloudStateEventRelay>();
    platform::ComponentRegistry::Register<CloudLoadButton>();
    platform::ComponentRegistry::Register<PlayerNameComponent>();
}

} // namespace services
