#pragma once
// Indicators as sprites on a disc in front of the camera: on the target's line
// of sight while it falls inside the disc, on the rim pointing to it otherwise.

#include "game/locations/hud/indicators/OffScreenIndicatorManager.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class OffScreenIndicatorSprites : public OffScreenIndicatorManager {
    HF_TYPE_BODY(OffScreenIndicatorSprites)
public:
    platform::WeakRef<platform::GameObject> parent;
    float cameraDistance = 5;
    float radius = 2;
    float indicatorScale = 0.1f;

    void UpdateIndicatorPosition(ArrowIndicator& indicator, int id) override;

protected:
    std::unique_ptr<ArrowIndicator> Make(platform::Transform& target, int indicatorID) override;
    bool WarnsOnAbsentTarget() const override { return false; }
};
HF_TYPE(OffScreenIndicatorSprites, "Survival.Hud.OffScreenIndicatorSprites", HF_BASES(OffScreenIndicatorManager),
        .module = "Game")

} // namespace game
