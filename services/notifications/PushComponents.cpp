#include "services/notifications/PushComponents.h"

#include "platform/engine/ComponentRegistration.h"
#include "services/notifications/PushController.h"
#include "services/notifications/PushMessageReceiver.h"

namespace services {

void RegisterPushComponents() {
    platform::ComponentRegistry::Register<PushController>();
    platform::ComponentRegistry::Register<PushMessageReceiver>();
}

}  // namespace services
