#pragma once
// A zone of the home ground where nothing may be built (a rock, a tree). Its
// trigger volume blocks every grid cell whose tile enters it; when the zone
// is destroyed the cells it blocked are free again. Overlapping zones each
// set and clear the flag on their own: the first one destroyed frees a cell
// they share.
//
// The tiles show (and so meet the volume) in building mode. The blocked cells
// are the building assistant's own grid cells, found again by address on each
// change, so a grid laid out anew never leaves the zone a stale cell.
#include <vector>

#include "game/building/CellAddress.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"

namespace game {

class ObstacleCellController : public platform::Behaviour {
    HF_TYPE_BODY(ObstacleCellController)
public:
    void OnTriggerEnter(platform::Collider& other) override;
    void OnDestroy() override;

    const std::vector<CellAddress>& BlockedCells() const { return blocked_; }

private:
    std::vector<CellAddress> blocked_;
};
HF_TYPE(ObstacleCellController, "Survival.Building.ObstacleCellController", HF_BASES(platform::Behaviour),
        .module = "Game")

} // namespace game
