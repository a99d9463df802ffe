#pragma once
// The start-up popups' loading indicator: shown by them while the service
// they follow is checking. It has no behaviour of its own.

#include "framework/views/UIPanel.h"
#include "platform/codec/Record.h"

namespace services {

class ServiceLoadingPanel : public framework::UIPanel {
    HF_TYPE_BODY(ServiceLoadingPanel)
};
HF_TYPE(ServiceLoadingPanel, "Services.Controllers.ServiceLoadingPanel", HF_BASES(framework::UIPanel),
        .module = "Services")
HF_RECORD_DERIVED(ServiceLoadingPanel, framework::UIPanel)

} // namespace services
