#include "game/map/world/MapModel.h"

#include "framework/core/ArchitectureCore.h"

namespace game {

void MapModel::SetCurrentLocation(const game::LocationsId& id) {
    data_.CurrentLocation = id.Id;
    Save();
}

void MapModel::SetMoveType(game::MoveType type) {
    data_.MoveType = type;
    Save();
}

void MapModel::Save() {
    if (IsCoreAlive()) Serialize();
    OnStateChanged.Invoke(*this);
}

void MapModel::OnDestroyed() {
    // At shutdown the core may be gone first; its last save point wrote the data.
    if (IsCoreAlive()) Serialize();
    framework::SceneModel::OnDestroyed();
}

bool MapModel::IsCoreAlive() const {
    const framework::ArchitectureCore* core = framework::ArchitectureCore::Instance();
    return core && GetStateManager() && core->GetStateManager() == GetStateManager();
}

} // namespace game
