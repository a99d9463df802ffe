/*
 * Each helper looks up its receivers at call time and skips those that are absent, so a death may
 * be reported in a scene without a game manager, event bus or quests.
 */
#include "game/actors/turrets/TurretKill.h"

#include "framework/events/EventManager.h"
#include "game/actors/character/IQuestSlots.h"
#include "game/core/events/PlayerActionEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerMapController.h"
#include "game/locations/quests/MiaQuests.h"
#include "game/locations/root/LocationSettings.h"
#include "game/player/PlayerBus.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Log.h"

namespace game {

std::string TurretKill::LocationName() {
    std::string location;
    // The section is tested before Map() is used; an empty name from it also falls through to the
    // scene's name.
    if (GameManager* manager = GameManager::Instance(); manager && manager->HasSection(typeid(GameManagerMapController)))
        location = manager->Map().CurrentLocation();
    if (location.empty()) location = platform::SceneManager::GetActiveScene().name;
    return location;
}

bool TurretKill::PublishClearedIfLast(const platform::Object* context) {
    LocationSettings* settings = LocationSettings::Instance();
    framework::EventManager* bus = PlayerBus();
    // No record is kept of an earlier event, so each call that finds no live enemy publishes
    // again.
    if (!settings || !bus || settings->HasLiveEnemies()) return false;
    const std::string location = LocationName();
    bus->Publish(LocationClearedEvent(location));
    platform::Log::Info("Turret: the last enemy is down, LocationClearedEvent " + location, context);
    return true;
}

void TurretKill::CountKill(const std::string& enemyId) {
    if (IQuestSlots* slots = IQuestSlots::Current()) slots->OnEnemyKilled(enemyId);
    if (MiaQuests* quests = MiaQuests::Instance()) quests->OnEnemyKilled(enemyId);
}

} // namespace game
