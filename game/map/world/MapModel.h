#pragma once
// Where the player is on the world map and how the player moves. During a
// trip CurrentLocation already holds the destination; the arrival only turns
// MoveType back to Stay. Each setter saves at once.

#include <string>

#include "framework/models/SceneModel.h"
#include "framework/state/IDataHandler.h"
#include "game/map/locations/LocationTypes.h"
#include "game/map/travel/PathRows.h"
#include "platform/codec/Record.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct MapData {
    std::string CurrentLocation = "HomeLocation";
    game::MoveType MoveType = game::MoveType::Stay;
};
HF_TYPE(MapData, "Scripts.Map.MVC.Model.Map.MapData", HF_NO_BASES, .module = "Game")
HF_RECORD(MapData, CurrentLocation, MoveType)

// The player's whereabouts as the map reports them.
struct CurrentLocationEntity {
    game::LocationsId LocationsId;
    game::MoveType MoveType = game::MoveType::Stay;
};

class MapModel : public framework::SceneModel, public framework::IDataHandler<MapData> {
    HF_TYPE_BODY(MapModel)
public:
    const MapData& Data(framework::DataTag<MapData>) const override { return data_; }
    void InjectData(MapData data) override { data_ = std::move(data); }
    void StateUpdated() override {}

    const MapData& Data() const { return data_; }
    game::LocationsId CurrentLocation() const { return data_.CurrentLocation; }
    game::MoveType MoveType() const { return data_.MoveType; }
    void SetCurrentLocation(const game::LocationsId& id);
    void SetMoveType(game::MoveType type);

    platform::Event<MapModel&> OnStateChanged;

protected:
    void OnDestroyed() override;

private:
    void Save();
    bool IsCoreAlive() const;

    MapData data_;
};
HF_TYPE(MapModel, "Scripts.Map.MVC.Model.Map.MapModel", HF_BASES(framework::SceneModel, framework::ISerializable),
        .module = "Game")

} // namespace game
