#pragma once
// How a service picks its behaviours when it makes one of every candidate
// class: each candidate is asked whether it takes part with the service's
// settings entry, taking its own settings from the entry as it answers, and
// can say which settings it lacks.

#include <vector>

#include "services/core/IService.h"

namespace services {

class ServiceSettings;

class IBehaviourSelection {
public:
    virtual ~IBehaviourSelection() = default;
    virtual bool Supports(const ServiceSettings& serviceSettings) = 0;
    // Adds one error per missing setting to `exceptions` when given.
    virtual bool IsEnoughSettings(const ServiceSettings& serviceSettings, std::vector<SettingsError>* exceptions) = 0;
};

}  // namespace services
