#pragma once
// A reward view outside any UI manager (a popup or row placed straight in a
// scene) takes the game's rewards and item-event controllers itself. Returns
// whether it took them now: false when a manager binds it or it already has them.

#include "framework/controllers/ControllersManager.h"
#include "framework/core/ArchitectureCore.h"
#include "framework/views/IControllerHandler.h"
#include "game/monetisation/rewards/RewardsController.h"
#include "game/monetisation/rewards/views/ItemsUIEventController.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

template <class View>
bool BindLooseRewardControllers(View& view) {
    auto& rewards = static_cast<framework::IControllerHandler<RewardsController>&>(view);
    auto& items = static_cast<framework::IControllerHandler<ItemsUIEventController>&>(view);
    if (view.GetUIManager() || rewards.GetController()) return false;
    framework::ArchitectureCore* core = framework::ArchitectureCore::Instance();
    const framework::ControllersManager* controllers = core ? core->GetControllersManager() : nullptr;
    if (!controllers) return false;
    rewards.SetController(dynamic_cast<RewardsController*>(controllers->Find(platform::TypeOf<RewardsController>())));
    items.SetController(
        dynamic_cast<ItemsUIEventController*>(controllers->Find(platform::TypeOf<ItemsUIEventController>())));
    return true;
}

}  // namespace game
