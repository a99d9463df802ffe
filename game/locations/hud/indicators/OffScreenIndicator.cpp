#include "game/locations/hud/indicators/OffScreenIndicator.h"

#include "game/locations/hud/indicators/CanvasPlacement.h"
#include "game/locations/hud/indicators/OffScreenIndicatorCanvas.h"
#include "game/locations/hud/indicators/OffScreenIndicatorSprites.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Screen.h"
#include "platform/engine/math/Quaternion.h"

namespace game {

void OffScreenIndicator::Awake() {
    screenWidth_ = platform::Screen::width();
    OffScreenIndicatorManager* made = nullptr;
    if (useSprites) {
        auto& sprites = GetGameObject().AddComponent<OffScreenIndicatorSprites>();
        sprites.cameraDistance = spritesCameraDistance;
        sprites.radius = spritesRadius;
        sprites.indicatorScale = spritesScale;
        platform::GameObject& disc = platform::GameObject::Create("IndicatorsParentObject");
        if (platform::Camera* camera = platform::Camera::main())
            disc.GetTransform().SetParent(&camera->GetTransform(), false);
        disc.GetTransform().SetLocalPosition({0, 0, sprites.cameraDistance});
        disc.GetTransform().SetLocalScale({1, 1, 1});
        disc.GetTransform().SetLocalRotation(platform::Quaternion::Identity());
        sprites.parent = &disc;
        made = &sprites;
    } else {
        edgeDistance = EdgeDistanceForWidth(screenWidth_, edgeDistance);
        auto& onCanvas = GetGameObject().AddComponent<OffScreenIndicatorCanvas>();
        onCanvas.canvas = canvas;
        onCanvas.indicatorSize = indicatorSize;
        onCanvas.edgeDistance = edgeDistance;
        made = &onCanvas;
    }
    manager_ = made;
    made->configs = configs;
    made->enableDebug = enableDebug;
    made->ValidateConfigs();
    for (const IndicatorTarget& entry : targets)
        if (platform::Transform* target = entry.target.Get()) made->AddIndicator(*target, entry.indicatorID);
}

void OffScreenIndicator::AddIndicator(platform::Transform& target, int indicatorID) {
    if (OffScreenIndicatorManager* manager = manager_.Get()) manager->AddIndicator(target, indicatorID);
}

void OffScreenIndicator::RemoveIndicator(platform::Transform& target) {
    if (OffScreenIndicatorManager* manager = manager_.Get()) manager->RemoveIndicator(target);
}

} // namespace game
