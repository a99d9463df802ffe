#include "ui/general/UiControllersLocator.h"

#include "framework/controllers/ControllersManager.h"
#include "platform/runtime/Object.h"

namespace game::general {

UiControllersLocator* UiControllersLocator::Instance() {
    return Entered<UiControllersLocator>();
}

void UiControllersLocator::Initialize() {
    ModellessSceneController::Initialize();
    Enter(this);
    cached_ = {};
    framework::ControllersManager* registry = ControllersManager();
    if (!registry) return;
    // A scene holds only some of them (the world map has no tier controller,
    // a location no map controllers): an absent one is cached as none, quietly.
    const auto live = registry->Controllers();
    for (std::size_t i = 0; i < kCachedTypes.size(); ++i) {
        for (framework::IController* controller : live) {
            platform::Object& object = controller->AsObject();
            if (object.GetTypeInfo().fullName == kCachedTypes[i]) {
                cached_[i] = &object;
                break;
            }
        }
    }
}

void UiControllersLocator::OnDestroy() {
    Leave(this);
}

}  // namespace game::general
