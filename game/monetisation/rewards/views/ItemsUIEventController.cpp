#include "game/monetisation/rewards/views/ItemsUIEventController.h"

#include "framework/controllers/ControllersManager.h"
#include "game/crafting/description/ItemDescriptionController.h"
#include "game/items/ItemController.h"
#include "game/loot/lootbox/LootboxController.h"
#include "game/loot/lootbox/LootboxModel.h"
#include "game/monetisation/rewards/RewardsController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "platform/ui/RectTransform.h"

namespace game {

namespace {
// A missing controller is reported by the caller, naming what it wanted to show.
template <class T>
T* Find(framework::ControllersManager* controllers) {
    return controllers ? dynamic_cast<T*>(controllers->Find(platform::TypeOf<T>())) : nullptr;
}
}  // namespace

void ItemsUIEventController::ShowItemDescription(const std::string& itemName, platform::Transform* itemTransform) {
    lastShown_ = itemName;
    platform::RectTransform* rect =
        itemTransform ? itemTransform->GetGameObject().GetComponent<platform::RectTransform>() : nullptr;
    lastTarget_ = rect;
    ItemDescriptionController* description = ItemDescriptionController::Controller();
    if (!description) {
        platform::Log::Warning(std::string(kTag) + " No item description to show \"" + itemName + "\"", this);
        return;
    }
    description->ShowItem(itemName, rect);
}

bool ItemsUIEventController::Append(Entries& entries, const std::string& name, std::int32_t count, RewardRarity rare,
                                    const std::string& source) {
    ItemController* catalogue = ItemController::Controller();
    const IItemBase* item = catalogue ? catalogue->GetItemConfigByName(name) : nullptr;
    if (!item) {
        platform::Log::Error(std::string(kTag) + " " + source + ": no item named \"" + name + "\"; left out", this);
        return false;
    }
    entries.push_back(AdditionalItem{count, rare, item});
    return true;
}

void ItemsUIEventController::ShowRewardItems(std::int32_t rewardId) {
    if (ItemsShown.Count() == 0) return;
    RewardsController* rewards = Find<RewardsController>(GetControllersManager());
    if (!rewards || !rewards->GetModel() || !rewards->HasReward(rewardId)) {
        platform::Log::Error(std::string(kTag) + " No reward " + std::to_string(rewardId) + " to show", this);
        return;
    }
    Entries entries;
    const std::string source = "Reward " + std::to_string(rewardId);
    for (const RewardItem& row : rewards->GetModel()->GetRewardItems(rewardId))
        Append(entries, row.ItemName, row.Count, row.Rare, source);
    ShowItems(entries);
}

void ItemsUIEventController::ShowLootboxItems(std::int32_t lootboxId) {
    if (ItemsShown.Count() == 0) return;
    LootboxController* boxes = Find<LootboxController>(GetControllersManager());
    const ILootboxModel* model = boxes ? boxes->GetLootboxModel() : nullptr;
    if (!model || !model->HasLootboxConfig(lootboxId)) {
        platform::Log::Error(std::string(kTag) + " No loot box " + std::to_string(lootboxId) + " to show", this);
        return;
    }
    std::vector<LootboxItem> rows;
    model->ReadLootboxItems(lootboxId, rows);
    Entries entries;
    const std::string source = "Loot box " + std::to_string(lootboxId);
    for (const LootboxItem& row : rows) Append(entries, row.ItemName(), row.Count(), row.Rare(), source);
    ShowItems(entries);
}

void ItemsUIEventController::ShowItems(const Entries& entries) { ItemsShown.Invoke(entries); }

}  // namespace game
