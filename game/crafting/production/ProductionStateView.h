#pragma once
// The marker over a production station. The station's controller hands it
// what it crafts (Init) and its state (SetState); the view swaps its marker
// copy for the host's template of that state and, every frame while a round
// runs, fills the marker's slider: the maximum is the round's length under the
// player's "Production" bonus, the value the seconds since the round started.
//
// SetState without the scene's WorkbenchNotificationsController logs "Controller is
// null" and throws NullReferenceError, after the old marker is gone.

#include <cstdint>
#include <functional>
#include <string>

#include "game/crafting/production/ProductionState.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class GameObject;
}

namespace game {

class BlueprintEntity;
class ProductionStateMarker;
class StatusStatsProvider;
struct WorkbenchSaveData;

class ProductionStateView : public platform::Behaviour {
    HF_TYPE_BODY(ProductionStateView)
public:
    static constexpr const char* kNoControllerError = "Controller is null";
    static constexpr const char* kProductionStat = "Production";

    // Test seam: whole seconds since 1970; the game's trusted clock by default.
    std::function<std::int32_t()> clock;

    // The blueprint and the record are the station's own and outlive the view's use of them.
    void Init(const std::string& uniqueName, const BlueprintEntity* blueprint, const WorkbenchSaveData* data);
    void SetState(ProductionState state);

    const std::string& UniqueName() const { return uniqueName_; }
    ProductionStateMarker* CurrentMarker() const;

    void Awake() override;
    void Update() override;

private:
    std::string uniqueName_;
    platform::WeakRef<platform::GameObject> marker_;
    const BlueprintEntity* blueprint_ = nullptr;
    const WorkbenchSaveData* data_ = nullptr;
    platform::WeakRef<StatusStatsProvider> bonuses_;
};
HF_TYPE(ProductionStateView, "Survival.Crafting.ProductionStateView", HF_BASES(platform::Behaviour), .module = "Game")

} // namespace game
