#pragma once
// Fixtures of the world map's tests: a framework core with the real saved-data
// machinery, a small location table, and the location models made on scene
// objects and given their rows the way the balance injection does.

#include <string>
#include <vector>

#include "game/core/ApplicationEventHub.h"
#include "game/core/GameControllersHost.h"
#include "game/core/manager/GameManager.h"
#include "game/map/locations/LocationsConditionModel.h"
#include "game/map/locations/LocationsModel.h"
#include "platform/engine/GameObject.h"
#include "tests/game/GameWorld.h"

namespace gametest {

// Counts the model's saves.
class SaveCounter : public platform::Object {
    HF_TYPE_BODY(SaveCounter)
public:
    int saves = 0;
    void OnSaved(game::LocationsModel&) { ++saves; }
};
HF_TYPE(SaveCounter, "Tests.Game.Map.SaveCounter", HF_BASES(platform::Object))

inline game::LocationsConfig Row(std::string id, game::LocationType type = game::LocationType::CommonLocation,
                                 std::string position = "", std::string conditions = "", std::string parent = "") {
    game::LocationsConfig row;
    row.LocationId = std::move(id);
    row.LocationType = type;
    row.Position = std::move(position);
    row.Conditions = std::move(conditions);
    row.ParentLocationId = std::move(parent);
    row.LocationPrefabView = "CommonView";
    row.TimeToRespawn = 60;
    return row;
}

// Home, two common sites, a bunker with two floors and a resource site.
inline std::vector<game::LocationsConfig> SmallTable() {
    using game::LocationType;
    return {Row("HomeLocation", LocationType::CommonLocation, "0;0"),
            Row("OldMill", LocationType::CommonLocation, "2;-3"),
            Row("Bunker", LocationType::CommonLocation),
            Row("BunkerFloor1", LocationType::FloorLocation, "", "", "Bunker"),
            Row("PineHollow", LocationType::CommonLocation, "", "Lvl3"),
            Row("BunkerFloor2", LocationType::FloorLocation, "", "", "Bunker"),
            Row("TimberYard", LocationType::ResourcesLocation)};
}

class MapWorld : public CoreWorld {
protected:
    // A model woken on its own object (the core loads its saved data then), given
    // the rows, and initialised in the next frame.
    game::LocationsModel& MakeModel(std::vector<game::LocationsConfig> rows = SmallTable(),
                                    std::vector<game::LocationViewParametersConfig> views = {}) {
        auto& model = platform::GameObject::Create("LocationModels").AddComponent<game::LocationsModel>();
        model.InjectBalance(std::move(rows));
        model.InjectBalance(std::move(views));
        Step();
        model.OnStateChanged.Add({&counter, &SaveCounter::OnSaved});
        return model;
    }

    game::LocationsConditionModel& MakeConditionModel(std::vector<game::LocationsConditionConfig> rows) {
        auto& model = platform::GameObject::Create("ConditionModel").AddComponent<game::LocationsConditionModel>();
        model.InjectBalance(std::move(rows));
        return model;
    }

    SaveCounter counter;
};

} // namespace gametest
