/*
 * Passes a view's marker request from the controller to its model and on to the config; a missing
 * link on the way gives null. Awake publishes the instance and finds the model, so it must run
 * before a view sets its state.
 */
#include "game/crafting/production/WorkbenchNotificationsController.h"

#include "game/crafting/production/ProductionStateMarkerConfig.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"

namespace game {

platform::WeakRef<WorkbenchNotificationsController> WorkbenchNotificationsController::instance_;

const platform::Prefab* ProductionStateMarkerModel::GetMarker(ProductionState state,
                                                              std::string_view stationName) const {
    const ProductionStateMarkerConfig* asset = config.Get();
    return asset ? asset->GetMarker(state, stationName) : nullptr;
}

void WorkbenchNotificationsController::Awake() {
    // The last controller to wake takes over as the instance.
    instance_ = this;
    model_ = GetComponent<ProductionStateMarkerModel>();
    // Logged but not fatal: views still find a host and simply get no template.
    if (!model_.Get() || !model_->config.Get())
        platform::Log::Error("[WorkbenchNotificationsController] " + GetGameObject().Name() +
                                 " has no marker model with a config: stations show no marker",
                             this);
}

void WorkbenchNotificationsController::OnDestroy() {
    // Cleared only by its current holder, so a controller that woke later stays reachable when an
    // older one goes.
    if (instance_.Get() == this) instance_.Reset();
}

const platform::Prefab* WorkbenchNotificationsController::GetIndicator(ProductionState state, std::string_view stationName) const {
    const ProductionStateMarkerModel* model = model_.Get();
    return model ? model->GetMarker(state, stationName) : nullptr;
}

} // namespace game
