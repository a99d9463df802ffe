#include "game/core/GameControllersHost.h"

#include "framework/controllers/IController.h"
#include "platform/engine/GameObject.h"

namespace game {

void GameControllersHost::Awake() {
    std::vector<platform::Component*> components;
    for (framework::IController* controller : GetGameObject().GetComponents<framework::IController>())
        if (auto* component = dynamic_cast<platform::Component*>(controller)) components.push_back(component);
    SetControllerComponents(std::move(components));
    framework::SceneControllersHost::Awake();
}

} // namespace game
