// The two scene controllers over the key-value cloud.
#include "platform/ui/widgets/Button.h"
#include "services/cloud/CloudLoadButton.h"
#include "services/cloud/CloudStateEventRelay.h"

namespace services {

void CloudStateEventRelay::Subscribe() {
    SceneServiceController::Subscribe();
    CloudServicesManager* cloud = GetService();
    // The behaviour is looked up once here; when it is absent, nothing is relayed until Subscribe
    // runs again.
    if (!cloud || !cloud->Behaviour()) return;
    connection_ = cloud->Behaviour()->AddOnStateChanged([this](bool connected) { Relay(connected); });
}

void CloudStateEventRelay::Unsubscribe() {
    // The handler captures this controller, so the connection must be cut before the controller
    // goes away.
    connection_.Disconnect();
    SceneServiceController::Unsubscribe();
}

void CloudLoadButton::Subscribe() {
    SceneServiceController::Subscribe();
    if (platform::Button* own = button.Get()) own->onClick.AddListener({this, &CloudLoadButton::Load});
}

void CloudLoadButton::Unsubscribe() {
    // A listener is identified by its object and method, so this pair must match the one added in
    // Subscribe.
    if (platform::Button* own = button.Get()) own->onClick.RemoveListener({this, &CloudLoadButton::Load});
    SceneServiceController::Unsubscribe();
}

void CloudLoadButton::Load() {
    for (const std::string& key : keys) {
        // The service is looked up anew for each key, and an empty key list does nothing.
        CloudServicesManager* cloud = GetService();
        if (!cloud || !cloud->Behaviour()) continue;
        cloud->Behaviour()->LoadData(key, [](const CloudEntry&) {});
    }
}

}  // namespace services
