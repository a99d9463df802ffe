/*
 * Fills the callbacks through which the player's death, the craft speed-up popup and the container
 * hack reach the location save, the shop, building mode, the music and the quest slots. Each
 * callback that needs a singleton looks it up when called and does nothing, or answers false, if
 * there is none.
 */
#include "game/PlayerDeathLinks.h"

#include "game/building/assistant/BuildingAssistant.h"
#include "game/building/messenger/WindowEventBroadcaster.h"
#include "game/locations/hud/LocationSceneController.h"
#include "game/locations/save/LocationSaveManager.h"
#include "game/loot/HackLootModel.h"
#include "game/crafting/speedup/CraftingSpeedUpPopup.h"
#include "game/monetisation/shop/ShopController.h"
#include "game/player/death/PlayerDeathController.h"
#include "game/progression/quests/slots/Quest.h"

namespace game {

void LinkPlayerDeath() {
    // Has to be a reference: the assignments below must reach the controller's own struct, and a
    // copy would lose them at the end of this function.
    PlayerDeathLinks& links = PlayerDeathController::Links();
    links.saveLocation = [] {
        if (LocationSaveManager* location = LocationSaveManager::Instance()) location->SaveLocation("");
    };
    links.leaveBuildingMode = [] {
        BuildingAssistant* assistant = BuildingAssistant::Instance();
        // Building mode is closed only if the window event broadcaster exists as well; without it
        // the mode is left as it is.
        if (assistant && WindowEventBroadcaster::Instance() && assistant->IsBuildingMode()) assistant->CloseBuildingMode();
    };
    links.openShopAtLot = [](std::int32_t lot) {
        if (ShopController* shop = ShopController::Instance()) shop->OpenShopAtLot(lot);
    };
    links.openShopAtCategory = [](const std::string& category) {
        if (ShopController* shop = ShopController::Instance()) shop->OpenShopAtCategory(category);
    };
    // The craft speed-up popup sends the player to the gold page the same way.
    CraftingSpeedUpPopup::ShopOpener() = [](const std::string& category) {
        if (ShopController* shop = ShopController::Instance()) shop->OpenShopAtCategory(category);
    };
    // A locked container's hack with too few coins opens the coin page.
    HackLootModel::ShopOpener() = [](const std::string& category) {
        if (ShopController* shop = ShopController::Instance()) shop->OpenShopAtCategory(category);
    };
    links.setMusicVolume = [](float volume) {
        if (LocationSceneController* hud = LocationSceneController::Instance()) hud->SetMusicVolume(volume);
    };
    links.clearInventorySaves = [] { LocationSaveManager::ClearPlayerInventorySaves(); };
    links.questSlotsReady = [] { return Quest::Instance() != nullptr; };
    // The answer tells whether the slots existed, not whether a quest was reset: a quest that is
    // not done still gives true.
    links.resetActiveQuest = [] {
        Quest* slots = Quest::Instance();
        if (slots) slots->ResetActiveQuestIfDone();
        return slots != nullptr;
    };
}

} // namespace game
