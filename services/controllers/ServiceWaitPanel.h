#pragma once
// The service layer's wait panel: shown by views while a service call they
// started runs, hidden when it ends. It has no behaviour of its own.

#include "framework/views/UIPanel.h"

namespace services {

class ServiceWaitPanel : public framework::UIPanel {
    HF_TYPE_BODY(ServiceWaitPanel)
};
HF_TYPE(ServiceWaitPanel, "Services.Controllers.ServiceWaitPanel", HF_BASES(framework::UIPanel), .module = "Services")
HF_RECORD_DERIVED(ServiceWaitPanel, framework::UIPanel)

} // namespace services
