#pragma once
// Loads a location scene in a booted game and waits for the visit: the visit
// before has gone (its root and saver still answer until it unloads) and the
// new one's root and saver have loaded; then a few frames settle it.

#include <string>

#include "game/locations/root/LocationSettings.h"
#include "game/locations/save/LocationSaveManager.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/WeakRef.h"
#include "tests/game/BootedGame.h"

namespace gametest {

inline bool EnterLocation(BootedGame& game, const std::string& scene, int settleFrames = 3) {
    const platform::WeakRef<game::LocationSettings> before(game::LocationSettings::Instance());
    platform::SceneManager::LoadScene(scene);
    const bool loaded = game.Engine().RunUntil(
        [&scene, before] {
            auto* saves = game::LocationSaveManager::Instance();
            return !before.Get() && platform::SceneManager::GetActiveScene().name == scene &&
                   game::LocationSettings::Instance() && saves && saves->IsLoaded();
        },
        120);
    game.Engine().StepFrames(settleFrames);
    return loaded;
}

}  // namespace gametest
