#include "game/map/travel/IShopOpener.h"

#include "framework/controllers/ControllersManager.h"
#include "platform/runtime/Log.h"

namespace game {

void OpenShopAtCategory(framework::ControllersManager* controllers, const std::string& category, const char* caller) {
    if (controllers) {
        for (framework::IController* controller : controllers->Controllers()) {
            if (auto* shop = dynamic_cast<IShopOpener*>(controller)) {
                shop->OpenShopAtCategory(category);
                return;
            }
        }
    }
    platform::Log::Warning(std::string("[") + caller + "] no shop to open at " + category);
}

} // namespace game
