#pragma once
// Prices a trip over the world map: for a manner of travel, the whole distance
// and the fraction already travelled it gives the cost (energy for a run, fuel
// for a drive), the travel time and the remaining distance; and it builds the
// way options a location's window offers. The percent bonuses "Path" (on the
// time) and "TravelCost" (on the cost) are read at every calculation. The
// premium's "Energy" bonus is the energy's regeneration rate and never prices
// a trip: read here, its +25 % made every run dearer.

#include <cstdint>
#include <vector>

#include "framework/controllers/SceneController.h"
#include "game/map/travel/PathModel.h"
#include "game/map/travel/PathRows.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class PercentModifier;

class PathController : public framework::SceneController<PathModel> {
    HF_TYPE_BODY(PathController)
public:
    void Initialize() override;

    // A move type without exactly one row throws InvalidOperationError.
    PathParameters Calculate(MoveType type, float distance, float progress) const;
    // Appends the drive option (when the player has a vehicle), then walk and
    // run, each priced for the whole distance. timeToDestroy is the
    // destination's remaining lifetime in ticks; below 1 every option is possible.
    void BuildOptions(float distance, std::vector<WayPanelParameters>& options, std::int64_t timeToDestroy) const;

private:
    // None until Initialize; the provider keeps them for its life.
    PercentModifier* pathModifier_ = nullptr;
    PercentModifier* costModifier_ = nullptr;
};
HF_TYPE(PathController, "Scripts.Map.MVC.Controller.PathController", HF_BASES(framework::SceneController<PathModel>),
        .module = "Game")

} // namespace game
