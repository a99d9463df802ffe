#include "screens/shop/ShopScreenTypes.h"

#include "game/core/RegisterAll.h"
#include "platform/ui/widgets/Button.h"
#include "screens/shop/HUDPremiumButtonUIController.h"
#include "screens/shop/NotificationUIController.h"
#include "screens/shop/PurchaseRewardButtonUIController.h"

namespace game::shop {

void RegisterShopScreenTypes(platform::TypeRegistry& registry) { RegisterAll<NotificationUIController, PurchaseRewardButtonUIController, HUDPremiumButtonUIController,
                PremiumEndUIController>(registry); }

void RegisterShopScreenComponents() { RegisterAllComponents<NotificationUIController, PurchaseRewardButtonUIController, HUDPremiumButtonUIController,
                          PremiumEndUIController>(); }

} // namespace game::shop
