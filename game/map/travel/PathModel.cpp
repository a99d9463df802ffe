#include "game/map/travel/PathModel.h"

#include "platform/runtime/Errors.h"

namespace game {

const IPathConfig& PathModel::GetConfig(MoveType type) const {
    const CalculateWayConfig* found = nullptr;
    for (const CalculateWayConfig& row : rows_) {
        if (row.TypeMove != type) continue;
        if (found) throw platform::InvalidOperationError("Sequence contains more than one matching element");
        found = &row;
    }
    if (!found) throw platform::InvalidOperationError("Sequence contains no matching element");
    return *found;
}

} // namespace game
