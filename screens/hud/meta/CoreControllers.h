#pragma once
// The game's registered controller of a type, for views that reach a
// controller of another subsystem; null (and nothing logged) when none is
// registered or the core is gone.

#include "framework/controllers/ControllersManager.h"
#include "framework/core/ArchitectureCore.h"
#include "framework/events/EventManager.h"
#include "platform/runtime/TypeInfo.h"

#include <vector>

namespace game::hud {

template <class T>
T* CoreController() {
    framework::ArchitectureCore* core = framework::ArchitectureCore::Instance();
    framework::ControllersManager* controllers = core ? core->GetControllersManager() : nullptr;
    if (!controllers) return nullptr;
    // By cast, so that an interface finds the controller that has it.
    const std::vector<T*> found = controllers->GetAll<T>();
    return found.empty() ? nullptr : found.front();
}

inline framework::EventManager* CoreBus() {
    framework::ArchitectureCore* core = framework::ArchitectureCore::Instance();
    return core ? core->GetEventManager() : nullptr;
}

}  // namespace game::hud
