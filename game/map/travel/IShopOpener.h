#pragma once
// What the world map needs of the shop: open it at a category ("Coins" when
// gold is short, "Energy" when fuel is). The shop's controller implements it;
// the map finds it among the registered controllers and, on a map without a
// shop, logs that the shop could not be opened.

#include <string>

namespace game {

class IShopOpener {
public:
    virtual ~IShopOpener() = default;
    virtual void OpenShopAtCategory(const std::string& category) = 0;
};


} // namespace game

namespace framework {
class ControllersManager;
}

namespace game {
// Opens the one registered shop at the category; without one logs a warning
// tagged with `caller`.
void OpenShopAtCategory(framework::ControllersManager* controllers, const std::string& category, const char* caller);
} // namespace game
