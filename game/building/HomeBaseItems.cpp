/*
 * Adapts the building items model to the calls made while a home location is applied: blueprint
 * ids are read by position, items are removed by position, start items are placed one at a time,
 * and the layout is saved. Positions refer to the model's current order, so ids read before a
 * removal no longer line up after it.
 */
#include "game/building/HomeBaseItems.h"

#include <algorithm>

#include "game/building/BasicLocationSettings.h"
#include "game/building/BuildingItemsModel.h"
#include "game/crafting/BlueprintEntity.h"

namespace game {

std::vector<std::int32_t> HomeBaseItems::BlueprintIds() const {
    std::vector<std::int32_t> ids;
    ids.reserve(model_.Items().size());
    for (const auto& item : model_.Items()) {
        const BlueprintEntity* blueprint = item->GetBlueprint();
        // An unknown blueprint still takes its slot, so index n here stays position n in the
        // model.
        ids.push_back(blueprint ? blueprint->BlueprintId : 0);
    }
    return ids;
}

void HomeBaseItems::RemoveItemsAt(const std::vector<std::size_t>& positions) {
    // Pointers first: removing shifts the positions of the items after it.
    std::vector<const BuildingItem*> doomed;
    for (std::size_t position : positions)
        if (position < model_.Items().size()) doomed.push_back(model_.Items()[position].get());
    for (const BuildingItem* item : doomed) model_.RemoveItem(item);
}

std::size_t HomeBaseItems::StartItemCount(const BasicLocationSettings& settings) const {
    return settings.Items.size();
}

StartItemPlacement HomeBaseItems::PlaceStartItem(const BasicLocationSettings& settings, std::size_t index) {
    return settings.PlaceStartItem(model_, index);
}

std::int32_t HomeBaseItems::StartItemBlueprint(const BasicLocationSettings& settings, std::size_t index) const {
    return index < settings.Items.size() ? settings.Items[index].BlueprintId : 0;
}

void HomeBaseItems::SaveLayout() {
    // The request comes first so that the call after it has a save to carry out at once.
    model_.RequestSave();
    model_.SaveIfRequested();
}

} // namespace game
