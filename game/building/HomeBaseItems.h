#pragma once
// The home's building items model as the home-location manager sees it
// (IHomeBase): made for one application of the home location and dropped
// after it; the model must outlive it.
#include "game/core/state/IHomeBase.h"

namespace game {

class BuildingItemsModel;

class HomeBaseItems final : public IHomeBase {
public:
    explicit HomeBaseItems(BuildingItemsModel& model) : model_(model) {}

    // 0 for an item whose blueprint is not in the catalogue.
    std::vector<std::int32_t> BlueprintIds() const override;
    void RemoveItemsAt(const std::vector<std::size_t>& positions) override;
    std::size_t StartItemCount(const BasicLocationSettings& settings) const override;
    StartItemPlacement PlaceStartItem(const BasicLocationSettings& settings, std::size_t index) override;
    std::int32_t StartItemBlueprint(const BasicLocationSettings& settings, std::size_t index) const override;
    void SaveLayout() override;

private:
    BuildingItemsModel& model_;
};

} // namespace game
