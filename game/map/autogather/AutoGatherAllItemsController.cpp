#include "game/map/autogather/AutoGatherAllItemsController.h"

#include "framework/controllers/ControllersManager.h"
#include "game/items/IItemBase.h"
#include "game/items/ItemController.h"
#include "game/map/autogather/ItemDescriptionLookup.h"
#include "game/map/locations/LocationEntity.h"
#include "game/map/world/MapController.h"

namespace game {

void AutoGatherAllItemsController::Inject() {
    framework::ControllersManager* controllers = GetControllersManager();
    if (!controllers) return;
    map_ = controllers->Get<MapController>();
}

void AutoGatherAllItemsController::Subscribe() {
    MapController* map = map_.Get();
    if (subscribed_ || !map) return;
    map->LocationClicked.Add({this, &AutoGatherAllItemsController::OnLocationClicked});
    subscribed_ = true;
}

void AutoGatherAllItemsController::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    if (MapController* map = map_.Get())
        map->LocationClicked.Remove({this, &AutoGatherAllItemsController::OnLocationClicked});
}

const AutoGatherAllItemsController::Rows* AutoGatherAllItemsController::RowsOf(const std::string& locationId) {
    auto found = cache_.find(locationId);
    if (found == cache_.end()) {
        Rows rows;
        if (const AutoGatherAllItemsModel* model = GetModel())
            for (const AutoGatherAllItemsConfig& row : model->Rows)
                if (row.LocationName == locationId) rows.push_back(row);
        std::optional<Rows> entry;
        if (!rows.empty()) entry = std::move(rows);
        found = cache_.emplace(locationId, std::move(entry)).first;
    }
    return found->second ? &*found->second : nullptr;
}

void AutoGatherAllItemsController::OnLocationClicked(LocationEntity& location) {
    items_ = RowsOf(location.LocationId());
    ItemsChanged.Invoke();
}

const IItemBase* AutoGatherAllItemsController::GetItem(std::int32_t itemId) const {
    ItemController* catalogue = ItemController::Controller();
    return catalogue ? catalogue->TryGetItemConfig(static_cast<std::uint32_t>(itemId)) : nullptr;
}

const platform::Sprite* AutoGatherAllItemsController::GetIcon(std::int32_t itemId) const {
    const IItemBase* item = GetItem(itemId);
    return item ? item->ItemIcon() : nullptr;
}

void AutoGatherAllItemsController::ShowItemInfo(const IItemBase* item, platform::RectTransform* anchor) {
    if (ItemDescriptionController* description = ItemDescriptionOf(GetControllersManager()))
        description->ShowItem(item, anchor);
}

} // namespace game
