#pragma once
// The saved place of the player's last death on the world map: the id of the
// location where the player died before being brought back at home, or none.
// Setting it writes the record at once and raises the changed notification.

#include <optional>
#include <string>

#include "framework/models/SceneModel.h"
#include "framework/state/IDataHandler.h"
#include "game/map/locations/LocationTypes.h"
#include "platform/codec/Record.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct MapDieData {
    // Empty: no death location.
    std::string LocationsDie;
};
HF_TYPE(MapDieData, "Patterns.Scripts.Map.MapController.SubControllers.MapDieController.MapDieData", HF_NO_BASES,
        .module = "Game")
HF_RECORD(MapDieData, LocationsDie)

class MapDieModel : public framework::SceneModel, public framework::IDataHandler<MapDieData> {
    HF_TYPE_BODY(MapDieModel)
public:
    const MapDieData& Data(framework::DataTag<MapDieData>) const override { return data_; }
    void InjectData(MapDieData data) override { data_ = std::move(data); }
    void StateUpdated() override {}

    std::optional<LocationsId> DeathLocation() const;
    void SetDeathLocation(const std::optional<LocationsId>& id);

    platform::Event<MapDieModel&> OnStateChanged;

private:
    MapDieData data_;
};
HF_TYPE(MapDieModel, "Patterns.Scripts.Map.MapController.SubControllers.MapDieController.MapDieModel",
        HF_BASES(framework::SceneModel, framework::ISerializable), .module = "Game")

} // namespace game
