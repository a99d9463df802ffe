/*
 * Gives the building model a counter backed by the home storage while the component is enabled.
 * The model receives a plain pointer to the counts_ member, so OnDisable has to take it back
 * before the component goes away.
 */
#include "game/building/HomeStorageCountsLink.h"

#include "game/building/BuildingItemsModel.h"
#include "game/core/manager/GameManager.h"
#include "platform/runtime/Log.h"
#include "game/items/storage/HomeStorageInventory.h"

namespace game::inventory {
namespace {

BuildingItemsModel* Model() {
    GameManager* manager = GameManager::Instance();
    return manager ? manager->BuildingDataModel() : nullptr;
}

}  // namespace

// The inventory is looked up on each call, so it may be created after the link is set; until then
// an item counts as 0.
std::uint32_t HomeStorageCountsLink::Counts::GetItemCount(std::uint32_t itemId) const {
    HomeStorageInventory* home = HomeStorageInventory::Instance();
    return home ? home->GetItemCount(itemId) : 0;
}

void HomeStorageCountsLink::OnEnable() {
    if (BuildingItemsModel* model = Model())
        model->SetHomeStorage(&counts_);
    else
        platform::Log::Warning("[HomeStorageCountsLink] No building model: the base's resource rules count nothing", this);
}

void HomeStorageCountsLink::OnDisable() {
    // Only its own link: a later home scene may already have set another.
    if (BuildingItemsModel* model = Model(); model && model->HomeStorage() == &counts_) model->SetHomeStorage(nullptr);
}

}  // namespace game::inventory
