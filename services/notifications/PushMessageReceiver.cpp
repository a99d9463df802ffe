#include "services/notifications/PushMessageReceiver.h"

#include "services/notifications/PushController.h"

namespace services {

void PushMessageReceiver::OnEnable() {
    PushController::OnMessagesReceived().Add({this, &PushMessageReceiver::OnMessagesReceived});
}

void PushMessageReceiver::OnDisable() {
    PushController::OnMessagesReceived().Remove({this, &PushMessageReceiver::OnMessagesReceived});
}

void PushMessageReceiver::OnMessagesReceived(const std::vector<PushMessage>&) {}

}  // namespace services
