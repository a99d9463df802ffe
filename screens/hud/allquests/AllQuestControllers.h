#pragma once
// The all-quest window's controllers for its views: the one binding set, else
// the one the running core registered (the controllers live with the game
// core, in another scene than the HUD).

#include "framework/controllers/ControllersManager.h"
#include "framework/core/ArchitectureCore.h"
#include "framework/views/IControllerHandler.h"
#include "platform/runtime/TypeInfo.h"

namespace game::hud {

template <class T>
T* BoundOrRegistered(const framework::IControllerHandler<T>& handler) {
    if (T* bound = handler.GetController()) return bound;
    framework::ArchitectureCore* core = framework::ArchitectureCore::Instance();
    framework::ControllersManager* controllers = core ? core->GetControllersManager() : nullptr;
    return controllers ? dynamic_cast<T*>(controllers->Find(platform::TypeOf<T>())) : nullptr;
}

}  // namespace game::hud
