#pragma once
// The scene's off-screen indicators as set up in the scene: the kinds, the
// targets, and whether they are drawn on a canvas or as sprites in front of the
// camera. At creation it makes the manager of that form and registers the
// targets; later targets come through AddIndicator.

#include <vector>

#include "game/locations/hud/indicators/IndicatorConfig.h"
#include "game/locations/hud/indicators/OffScreenIndicatorManager.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class OffScreenIndicator : public platform::Behaviour {
    HF_TYPE_BODY(OffScreenIndicator)
public:
    bool enableDebug = true;
    bool useSprites = false;
    float spritesCameraDistance = 5;
    float spritesRadius = 1.8f;
    float spritesScale = 0.1f;
    platform::WeakRef<platform::GameObject> canvas;
    int edgeDistance = 10;
    int indicatorSize = 100;
    std::vector<Indicator> configs;
    std::vector<IndicatorTarget> targets;

    void AddIndicator(platform::Transform& target, int indicatorID);
    void RemoveIndicator(platform::Transform& target);
    OffScreenIndicatorManager* Manager() const { return manager_.Get(); }
    int ScreenWidth() const { return screenWidth_; }

protected:
    void Awake() override;

private:
    platform::WeakRef<OffScreenIndicatorManager> manager_;
    int screenWidth_ = 0;
};
HF_TYPE(OffScreenIndicator, "Survival.Hud.OffScreenIndicator", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(OffScreenIndicator, enableDebug, useSprites, spritesCameraDistance, spritesRadius, spritesScale, canvas,
          edgeDistance, indicatorSize, configs, targets)

} // namespace game
