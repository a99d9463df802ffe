/*
 * Holds the condition rows and the visited list, both searched one by one by id, and saves the
 * list at destruction while the running core is still the one this model belongs to.
 */
#include "game/map/locations/LocationsConditionModel.h"

#include <algorithm>

#include "framework/core/ArchitectureCore.h"
#include "game/map/locations/LocationRowsCheck.h"

namespace game {

void LocationsConditionModel::InjectBalance(std::vector<LocationsConditionConfig> rows) {
    rows_ = CheckConditionRows(std::move(rows));
}

const LocationsConditionConfig* LocationsConditionModel::FindRow(const std::string& conditionId) const {
    const auto found = std::find_if(rows_.begin(), rows_.end(),
                                    [&](const LocationsConditionConfig& row) { return row.ConditionId == conditionId; });
    // The pointer aims into rows_, so the next InjectBalance invalidates it.
    return found == rows_.end() ? nullptr : &*found;
}

void LocationsConditionModel::AddVisited(const std::string& locationId) {
    if (!IsVisited(locationId)) data_.VisitedLocations.push_back(locationId);
}

bool LocationsConditionModel::IsVisited(const std::string& locationId) const {
    const auto& list = data_.VisitedLocations;
    return std::find(list.begin(), list.end(), locationId) != list.end();
}

void LocationsConditionModel::OnDestroyed() {
    const framework::ArchitectureCore* core = framework::ArchitectureCore::Instance();
    // With no core, or one that has another state manager, the save and the event are skipped; the
    // base clean-up runs either way.
    if (core && GetStateManager() && core->GetStateManager() == GetStateManager()) {
        Serialize();
        OnStateChanged.Invoke(*this);
    }
    framework::SceneModel::OnDestroyed();
}

} // namespace game
