#pragma once
// The indicators of a set of targets, placed after every frame: on the target
// while it is on screen, at the border pointing to it otherwise. The canvas and
// sprite forms differ in where and how an indicator is drawn.

#include <memory>
#include <vector>

#include "game/locations/hud/indicators/ArrowIndicator.h"
#include "game/locations/hud/indicators/IndicatorConfig.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class OffScreenIndicatorManager : public platform::Behaviour {
    HF_TYPE_BODY(OffScreenIndicatorManager)
public:
    bool enableDebug = false;
    std::vector<Indicator> configs;

    virtual void AddIndicator(platform::Transform& target, int indicatorID);
    virtual void RemoveIndicator(platform::Transform& target);
    virtual void UpdateIndicatorPosition(ArrowIndicator& indicator, int id) = 0;

    bool HasTarget(const platform::Transform& target) const;
    // Marks which looks each kind has; a kind with neither is logged.
    void ValidateConfigs();
    const std::vector<std::unique_ptr<ArrowIndicator>>& Indicators() const { return indicators_; }

protected:
    void LateUpdate() override;
    void OnDestroy() override;
    // Makes the indicator and its object; null when it cannot be made.
    virtual std::unique_ptr<ArrowIndicator> Make(platform::Transform& target, int indicatorID) = 0;
    // Whether an absent target is worth a warning.
    virtual bool WarnsOnAbsentTarget() const { return true; }

    std::vector<std::unique_ptr<ArrowIndicator>> indicators_;
};
HF_TYPE(OffScreenIndicatorManager, "Survival.Hud.OffScreenIndicatorManager", HF_BASES(platform::Behaviour),
        .module = "Game", .creatable = false)

} // namespace game
