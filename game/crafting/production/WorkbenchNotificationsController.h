#pragma once
// The home scene's keeper of the workbench notifications (the production
// markers): its model holds the marker config, and the controller is the one
// instance the stations' views ask for a marker template. Instance is set when
// it wakes and cleared when it goes.

#include <string_view>

#include "game/crafting/production/ProductionState.h"
#include "game/crafting/production/ProductionStateMarkerConfig.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Prefab;
}

namespace game {

// The marker config the controller forwards to.
class ProductionStateMarkerModel : public platform::Behaviour {
    HF_TYPE_BODY(ProductionStateMarkerModel)
public:
    // Scene setting: the config asset.
    platform::WeakRef<ProductionStateMarkerConfig> config;

    const platform::Prefab* GetMarker(ProductionState state, std::string_view stationName) const;
};
HF_TYPE(ProductionStateMarkerModel, "Survival.Crafting.ProductionStateMarkerModel", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(ProductionStateMarkerModel, config)

class WorkbenchNotificationsController : public platform::Behaviour {
    HF_TYPE_BODY(WorkbenchNotificationsController)
public:
    static WorkbenchNotificationsController* Instance() { return instance_.Get(); }

    // The model on its own object answers; none without one.
    const platform::Prefab* GetIndicator(ProductionState state, std::string_view stationName) const;

    void Awake() override;
    void OnDestroy() override;

private:
    static platform::WeakRef<WorkbenchNotificationsController> instance_;
    platform::WeakRef<ProductionStateMarkerModel> model_;
};
HF_TYPE(WorkbenchNotificationsController, "Survival.Crafting.WorkbenchNotificationsController",
        HF_BASES(platform::Behaviour), .module = "Game")

} // namespace game
