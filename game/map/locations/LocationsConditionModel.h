#pragma once
// The condition rows of the world map (checked when injected) and the saved
// list of visited locations. The list is written when all models are saved and
// when the model is destroyed with its scene.

#include <string>
#include <vector>

#include "framework/balance/IBalanceHandler.h"
#include "framework/models/SceneModel.h"
#include "framework/state/IDataHandler.h"
#include "game/map/locations/LocationRows.h"
#include "game/map/locations/LocationSaveData.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class LocationsConditionModel : public framework::SceneModel,
                                public framework::IBalanceHandler<LocationsConditionConfig>,
                                public framework::IDataHandler<LocationConditionData> {
    HF_TYPE_BODY(LocationsConditionModel)
public:
    void InjectBalance(std::vector<LocationsConditionConfig> rows) override;
    const LocationConditionData& Data(framework::DataTag<LocationConditionData> = {}) const override { return data_; }
    void InjectData(LocationConditionData data) override { data_ = std::move(data); }
    void StateUpdated() override {}

    // Unique condition ids, in table order.
    const std::vector<LocationsConditionConfig>& Rows() const { return rows_; }
    const LocationsConditionConfig* FindRow(const std::string& conditionId) const;

    // Appends the id unless the list holds it already; saved with the next save.
    void AddVisited(const std::string& locationId);
    bool IsVisited(const std::string& locationId) const;

    // Raised after the save at destruction.
    platform::Event<LocationsConditionModel&> OnStateChanged;

protected:
    void OnDestroyed() override;

private:
    std::vector<LocationsConditionConfig> rows_;
    LocationConditionData data_;
};
HF_TYPE(LocationsConditionModel, "Scripts.Map.MVC.Model.Location.LocationsConditionModel",
        HF_BASES(framework::SceneModel, framework::ISerializable), .module = "Game")

} // namespace game
