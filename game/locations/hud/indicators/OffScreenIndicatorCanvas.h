#pragma once
// Indicators as images on a screen canvas, named after their targets with the
// suffix "HelpIndicator" (the world map's help finds them by these names).

#include "game/locations/hud/indicators/OffScreenIndicatorManager.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class OffScreenIndicatorCanvas : public OffScreenIndicatorManager {
    HF_TYPE_BODY(OffScreenIndicatorCanvas)
public:
    platform::WeakRef<platform::GameObject> canvas;
    int indicatorSize = 100;
    int edgeDistance = 10;

    // Half the indicator plus the edge distance: how far in from the border an
    // indicator stays. Negative lets indicators sit past the screen edge.
    float Margin() const { return static_cast<float>(indicatorSize) * 0.5f + static_cast<float>(edgeDistance); }
    void UpdateIndicatorPosition(ArrowIndicator& indicator, int id) override;

protected:
    void Start() override;
    std::unique_ptr<ArrowIndicator> Make(platform::Transform& target, int indicatorID) override;
};
HF_TYPE(OffScreenIndicatorCanvas, "Survival.Hud.OffScreenIndicatorCanvas", HF_BASES(OffScreenIndicatorManager),
        .module = "Game")

} // namespace game
