#pragma once
// Hands the key-value cloud's connection changes to a scene event, so scene
// objects can follow them without code. Silent while there is no service or
// the service has no behaviour.

#include "framework/models/EmptyModel.h"
#include "platform/codec/Record.h"
#include "platform/ui/SceneEvent.h"
#include "services/cloud/CloudServicesManager.h"
#include "services/controllers/SceneServiceController.h"

namespace services {

class CloudStateEventRelay : public SceneServiceController<CloudServicesManager, framework::EmptyModel> {
    HF_TYPE_BODY(CloudStateEventRelay)
public:
    platform::SceneEvent<bool> onStateChanged;

    void Subscribe() override;
    void Unsubscribe() override;
    CloudServicesManager* Cloud() const { return GetService(); }
    void Relay(bool connected) { onStateChanged.Invoke(connected); }

private:
    platform::Connection connection_;  // ends with the relay
};

HF_TYPE(CloudStateEventRelay, "Services.Cloud.CloudStateEventRelay",
        HF_BASES(services::SceneServiceController<services::CloudServicesManager, framework::EmptyModel>),
        .module = "Services")
HF_RECORD(CloudStateEventRelay, onStateChanged)

}  // namespace services
