#pragma once
// The item description screen comes with its own prefab, after the map's
// controllers have been injected: the gathering views look it up when a row
// asks for it rather than when they are injected.

#include "framework/controllers/ControllersManager.h"
#include "game/crafting/description/ItemDescriptionController.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

inline ItemDescriptionController* ItemDescriptionOf(framework::ControllersManager* controllers) {
    if (!controllers) return nullptr;
    framework::IController* found = controllers->Find(platform::TypeOf<ItemDescriptionController>());
    return dynamic_cast<ItemDescriptionController*>(found);
}

}  // namespace game
