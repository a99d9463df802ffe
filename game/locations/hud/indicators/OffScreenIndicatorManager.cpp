#include "game/locations/hud/indicators/OffScreenIndicatorManager.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/runtime/Log.h"

namespace game {

void OffScreenIndicatorManager::AddIndicator(platform::Transform& target, int indicatorID) {
    if (indicatorID < 0 || indicatorID >= static_cast<int>(configs.size())) {
        platform::Log::Error("Indicator ID not valid. Check Off Screen Indicator Indicators list.", this);
        return;
    }
    if (HasTarget(target)) {
        platform::Log::Warning("Target already added: " + target.GetGameObject().Name(), this);
        return;
    }
    std::unique_ptr<ArrowIndicator> made = Make(target, indicatorID);
    if (!made) return;
    if (platform::GameObject* shown = made->Object(); shown && !configs[indicatorID].hasOffScreen)
        shown->SetActive(false);
    indicators_.push_back(std::move(made));
}

void OffScreenIndicatorManager::RemoveIndicator(platform::Transform& target) {
    auto found = std::find_if(indicators_.begin(), indicators_.end(),
                              [&](const auto& indicator) { return indicator->Target() == &target; });
    if (found == indicators_.end()) {
        if (WarnsOnAbsentTarget())
            platform::Log::Warning("Target no longer exists: " + target.GetGameObject().Name(), this);
        return;
    }
    if (platform::GameObject* shown = (*found)->Object()) platform::Destroy(*shown);
    indicators_.erase(found);
}

bool OffScreenIndicatorManager::HasTarget(const platform::Transform& target) const {
    return std::any_of(indicators_.begin(), indicators_.end(),
                       [&](const auto& indicator) { return indicator->Target() == &target; });
}

void OffScreenIndicatorManager::ValidateConfigs() {
    for (Indicator& config : configs) {
        config.hasOnScreen = config.onScreenSprite != nullptr;
        config.hasOffScreen = config.offScreenSprite != nullptr;
        if (!config.hasOnScreen && !config.hasOffScreen)
            platform::Log::Error(
                "You should add at least one Sprite for offScreen or onScreen. Otherwise this Indicator is useless.",
                this);
    }
}

void OffScreenIndicatorManager::LateUpdate() {
    for (std::size_t i = 0; i < indicators_.size(); ++i) {
        ArrowIndicator& indicator = *indicators_[i];
        // A target destroyed with its scene leaves its indicator where it was.
        if (!indicator.Target() || !indicator.Object()) continue;
        const bool was = indicator.RequestedOnScreen();
        UpdateIndicatorPosition(indicator, static_cast<int>(i));
        // In place of the editor's guide lines: a line when a target crosses the border.
        if (enableDebug && was != indicator.RequestedOnScreen())
            platform::Log::Info(indicator.Target()->GetGameObject().Name() +
                                    (indicator.RequestedOnScreen() ? " came on screen" : " went off screen"),
                                this);
        indicator.UpdateTransition();
    }
}

void OffScreenIndicatorManager::OnDestroy() { indicators_.clear(); }

} // namespace game
