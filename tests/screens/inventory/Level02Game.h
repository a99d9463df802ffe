#pragma once
// Enters the shipped second level through the game's loader, as a player
// leaving the home does, and waits until its saved state is in.

#include "game/core/events/GameEvents.h"
#include "game/core/manager/GameManager.h"
#include "framework/events/EventManager.h"
#include "game/locations/root/LocationSettings.h"
#include "game/locations/save/LocationSaveManager.h"
#include "platform/engine/SceneManager.h"
#include "tests/game/BootedGame.h"

namespace inventorytest {

inline bool EnterLevel02(gametest::BootedGame& game) {
    if (!game.StartUp(true)) return false;
    game::GameManager::Instance()->Bus()->Publish(game::SceneLoadRequest("Level02"));
    const bool entered = game.Engine().RunUntil(
        [] {
            auto* saves = game::LocationSaveManager::Instance();
            return platform::SceneManager::GetActiveScene().name == "Level02" && game::LocationSettings::Instance() &&
                   (!saves || saves->IsLoaded());
        },
        300);
    game.Engine().StepFrames(3);
    return entered;
}

}  // namespace inventorytest
