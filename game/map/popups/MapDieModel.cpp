#include "game/map/popups/MapDieModel.h"

#include "framework/core/ArchitectureCore.h"

namespace game {

std::optional<LocationsId> MapDieModel::DeathLocation() const {
    if (data_.LocationsDie.empty()) return std::nullopt;
    return LocationsId(data_.LocationsDie);
}

void MapDieModel::SetDeathLocation(const std::optional<LocationsId>& id) {
    data_.LocationsDie = id ? id->Id : std::string();
    const framework::ArchitectureCore* core = framework::ArchitectureCore::Instance();
    // Without the core that loaded it (at shutdown) the last save point wrote the record.
    if (core && GetStateManager() && core->GetStateManager() == GetStateManager()) Serialize();
    OnStateChanged.Invoke(*this);
}

} // namespace game
