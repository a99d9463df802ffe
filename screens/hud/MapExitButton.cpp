/*
 * Leaves the location for the world map on a click: Awake hooks Leave to the button, and OnDestroy
 * unhooks it from that same button if it still exists.
 */
#include "screens/hud/MapExitButton.h"

#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerSceneController.h"
#include "game/locations/save/LocationSaveManager.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"

namespace game::hud {

void MapExitButton::Awake() {
    if (platform::Button* button = GetGameObject().GetComponent<platform::Button>()) {
        button->onClick.AddListener({this, &MapExitButton::Leave});
        button_ = button;
    }
}

void MapExitButton::OnDestroy() {
    if (platform::Button* button = button_.Get()) button->onClick.RemoveListener({this, &MapExitButton::Leave});
}

void MapExitButton::Leave() {
    // A second tap while the map loads would queue a second load.
    if (leaving_) return;
    GameManager* manager = GameManager::Instance();
    GameManagerSceneController* scenes = manager ? manager->SceneControllerSection() : nullptr;
    if (!scenes) return;
    // Set only once the scene controller is found, so a tap that came too early can be repeated.
    leaving_ = true;
    // The save comes before GoToMap, while the location is still the current one.
    if (LocationSaveManager* saves = LocationSaveManager::Instance(); saves && saves->IsLoaded()) saves->SaveLocation();
    platform::Log::Info("[Hud] To the world map");
    scenes->GoToMap();
}

}  // namespace game::hud
