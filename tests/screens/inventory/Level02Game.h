#pragma once
// Enters a shipped location (the second level, a bunker) through the game's
// loader, as a player leaving the home does, and waits until its saved state
// is in.

#include <string>

#include "game/core/events/GameEvents.h"
#include "game/core/manager/GameManager.h"
#include "framework/events/EventManager.h"
#include "game/locations/root/LocationSettings.h"
#include "game/locations/save/LocationSaveManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/RectTransform.h"
#include "tests/game/BootedGame.h"

namespace inventorytest {

inline bool EnterLocation(gametest::BootedGame& game, const std::string& scene) {
    if (!game.StartUp(true)) return false;
    game::GameManager::Instance()->Bus()->Publish(game::SceneLoadRequest(scene));
    const bool entered = game.Engine().RunUntil(
        [&scene] {
            auto* saves = game::LocationSaveManager::Instance();
            return platform::SceneManager::GetActiveScene().name == scene && game::LocationSettings::Instance() &&
                   (!saves || saves->IsLoaded());
        },
        300);
    game.Engine().StepFrames(3);
    return entered;
}

inline bool EnterLevel02(gametest::BootedGame& game) { return EnterLocation(game, "Level02"); }

// Whether a window lies wholly on the screen: inside the level's screen-wide
// loot canvas, and not about the screen's lower left corner, where a window
// lands whose canvas does not span the screen.
inline bool OnScreen(const platform::GameObject& window) {
    platform::GameObject* canvas = platform::GameObject::Find("LootCanvas");
    if (!canvas || !window.GetComponent<platform::RectTransform>()) return false;
    const auto screen = canvas->GetComponent<platform::RectTransform>()->GetWorldCorners();
    for (const auto& corner : window.GetComponent<platform::RectTransform>()->GetWorldCorners())
        if (corner.x < screen[0].x || corner.y < screen[0].y || corner.x > screen[2].x || corner.y > screen[2].y)
            return false;
    return true;
}

}  // namespace inventorytest
