/*
 * Gathers the registration functions of the separate screen modules into three lists and hands
 * their addresses to the game through RegisterScreens. One list fills a type registry, one
 * registers scene components, and one registers the startup components. A new screen module takes
 * effect only once its functions are called from the matching lists.
 */
#include "screens/ScreenTypes.h"

#include "game/GameTypes.h"
#include "screens/analytics/AnalyticsComponentTypes.h"
#include "screens/cloud/CloudViewComponents.h"
#include "screens/hud/HudTypes.h"
#include "screens/hud/questbar/QuestBarTypes.h"
#include "screens/hud/allquests/AllQuestScreenTypes.h"
#include "screens/hud/dailytasks/DailyTaskTypes.h"
#include "screens/inventory/InventoryUiTypes.h"
#include "screens/lootbox/LootboxScreenTypes.h"
#include "screens/mail/MailScreenTypes.h"
#include "screens/profile/ProfileTypes.h"
#include "screens/radio/RadioTypes.h"
#include "screens/shop/ShopScreenTypes.h"
#include "screens/startup/AppUpdateViews.h"
#include "screens/startup/CloudInitialSceneLoader.h"
#include "screens/startup/StartupGateViews.h"
#include "screens/worldmap/WorldMapTypes.h"
#include "screens/loading/LoadingScreenTypes.h"
#include "screens/developer/DeveloperScreenTypes.h"

namespace game::screens {
namespace {

// Takes the registry from the caller, unlike the component lists, which have no parameter. The
// startup gate and app update types belong here, although their components are registered in
// RegisterStartupComponents.
void RegisterTypes(platform::TypeRegistry& registry) {
    inventory::RegisterInventoryUiTypes(registry);
    hud::RegisterHudTypes(registry);
    radio::RegisterRadioTypes(registry);
    lootbox::RegisterLootboxScreenTypes(registry);
    mail::RegisterMailScreenTypes(registry);
    shop::RegisterShopScreenTypes(registry);
    worldmap::RegisterWorldMapTypes(registry);
    ::ui::RegisterStartupGateTypes(registry);
    ::ui::RegisterAppUpdateTypes(registry);
    ::ui::RegisterProfileTypes(registry);
    analytics::RegisterAnalyticsComponentTypes(registry);
    hud::RegisterQuestBarTypes(registry);
    hud::RegisterAllQuestScreenTypes(registry);
    hud::RegisterDailyTaskTypes(registry);
    loading::RegisterLoadingScreenTypes(registry);
    developer::RegisterDeveloperScreenTypes(registry);
}

// Most entries pair with one in RegisterTypes under the same module, so a module added to one list
// usually needs its line in the other.
void RegisterComponents() {
    inventory::RegisterInventoryUiComponents();
    hud::RegisterHudComponents();
    radio::RegisterRadioComponents();
    lootbox::RegisterLootboxScreenComponents();
    mail::RegisterMailScreenComponents();
    shop::RegisterShopScreenComponents();
    worldmap::RegisterWorldMapComponents();
    ::ui::RegisterProfileComponents();
    analytics::RegisterAnalyticsComponents();
    hud::RegisterQuestBarComponents();
    hud::RegisterAllQuestScreenComponents();
    hud::RegisterDailyTaskComponents();
    loading::RegisterLoadingScreenComponents();
    developer::RegisterDeveloperScreenComponents();
}

// Kept apart from RegisterComponents so that the game can call it at a different place in its own
// list. Moving an entry between the two changes when that component is registered.
void RegisterStartupComponents() {
    ::ui::RegisterStartupComponents();
    ::ui::RegisterCloudViewComponents();
    ::ui::RegisterStartupGateComponents();
    ::ui::RegisterAppUpdateComponents();
}

}  // namespace

void RegisterScreens() {
    // Only function addresses are stored here and none of the lists is called, so nothing is
    // registered until the game uses them.
    ScreenRegistration screens;
    screens.types = &RegisterTypes;
    screens.components = &RegisterComponents;
    screens.startupComponents = &RegisterStartupComponents;
    SetScreenRegistration(screens);
}

}  // namespace game::screens
