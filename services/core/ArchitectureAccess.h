#pragma once
#include "framework/core/ArchitectureCore.h"

namespace framework {
class EventManager;
}

namespace services {

// The framework core and its event bus for service code that has no other way
// to them; null while no core is running.
struct ArchitectureAccess {
    static framework::ArchitectureCore* architecture() { return framework::ArchitectureCore::Instance(); }
    static framework::EventManager* EventManager() {
        auto* core = architecture();
        return core ? core->GetEventManager() : nullptr;
    }
};

} // namespace services
