#include "game/map/scenes/RandomImageBehaviour.h"

#include "platform/ui/widgets/Image.h"

namespace game {

void RandomImageBehaviour::OnStarted() {
    if (platform::Image* target = image.Get()) {
        const SceneLoadingController* source = loader.Get();
        target->sprite = source ? source->backgrounds.Choose() : nullptr;
        // No picture in the collection: nothing is drawn.
        target->SetEnabled(target->sprite != nullptr);
    }
    SetActive(false);
    if (platform::SceneManager::GetActiveScene().name == kMainMenuScene) SetActive(true);
}

void RandomImageBehaviour::Subscribe() {
    UIPanel::Subscribe();
    platform::SceneManager::sceneLoaded().Add({this, &RandomImageBehaviour::OnSceneLoaded});
    platform::SceneManager::sceneUnloaded().Add({this, &RandomImageBehaviour::OnSceneUnloaded});
    listening_ = true;
}

void RandomImageBehaviour::Unsubscribe() {
    UIPanel::Unsubscribe();
    if (!listening_) return;
    platform::SceneManager::sceneLoaded().Remove({this, &RandomImageBehaviour::OnSceneLoaded});
    platform::SceneManager::sceneUnloaded().Remove({this, &RandomImageBehaviour::OnSceneUnloaded});
    listening_ = false;
}

void RandomImageBehaviour::OnSceneLoaded(platform::Scene scene, platform::LoadSceneMode) {
    if (scene.name == kMainMenuScene) SetActive(true);
}

void RandomImageBehaviour::OnSceneUnloaded(platform::Scene scene) {
    if (scene.name == kMainMenuScene) SetActive(false);
}

}  // namespace game
