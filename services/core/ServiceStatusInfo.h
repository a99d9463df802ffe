#pragma once
#include <cstdint>
#include <string>

#include "platform/runtime/TypeInfo.h"
#include "services/core/ServiceState.h"

namespace services {

// The status of one service as the services manager reports it, before and
// after each initialisation. Event consumers such as analytics name it by its
// outside name "Initialization Check Service".
struct ServiceStatusInfo {
    std::string ServiceName;  // the short class name, without namespace
    ServiceState Status = ServiceState::Null;
    bool IsNecessary = false;
};

HF_TYPE(ServiceStatusInfo, "Services.Core.ServiceStatusInfo", HF_NO_BASES, .module = "Services",
        .stableName = "Initialization Check Service")

// The manager's progress: how many services were built, how many the latest
// scan found in Success, and the 1-based position being initialised.
struct ServiceInitializationData {
    std::int32_t Total = 0;
    std::int32_t Succeeded = 0;
    std::int32_t Current = 0;
    bool operator==(const ServiceInitializationData&) const = default;
};

} // namespace services
