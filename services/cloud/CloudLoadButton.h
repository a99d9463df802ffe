#pragma once
// A button that loads a configured list of keys from the key-value cloud. The
// loaded entries are not used; keys are skipped while there is no service or
// behaviour.

#include <string>
#include <vector>

#include "framework/models/EmptyModel.h"
#include "platform/codec/Record.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"
#include "services/cloud/CloudServicesManager.h"
#include "services/controllers/SceneServiceController.h"

namespace services {

class CloudLoadButton : public SceneServiceController<CloudServicesManager, framework::EmptyModel> {
    HF_TYPE_BODY(CloudLoadButton)
public:
    std::vector<std::string> keys;
    platform::WeakRef<platform::Button> button;

    void Subscribe() override;
    void Unsubscribe() override;
    CloudServicesManager* Cloud() const { return GetService(); }
    void Load();
};

HF_TYPE(CloudLoadButton, "Services.Cloud.CloudLoadButton",
        HF_BASES(services::SceneServiceController<services::CloudServicesManager, framework::EmptyModel>),
        .module = "Services")
HF_RECORD(CloudLoadButton, keys, button)

}  // namespace services
