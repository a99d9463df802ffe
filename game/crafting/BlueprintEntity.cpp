#include "game/crafting/BlueprintEntity.h"

#include "game/items/IItemBase.h"
#include "game/items/ItemController.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"

namespace game {
namespace {

// The definition of a row's item, or null when the catalogue lacks it (the
// rows keep such items; the text operations skip them).
const IItemBase* Resolve(const ItemAmount& row) {
    ItemController* controller = ItemController::Controller();
    return controller ? controller->TryGetItemConfig(row.ItemId()) : nullptr;
}

template <class Text>
std::string JoinResults(const std::vector<ItemAmount>& rows, Text text) {
    std::string joined;
    bool first = true;
    for (const ItemAmount& row : rows) {
        const IItemBase* item = Resolve(row);
        if (!item) continue;
        if (!first) joined += ", ";
        joined += text(*item);
        first = false;
    }
    return joined;
}

} // namespace

std::string BlueprintEntity::GetName() const {
    return JoinResults(ResultItems.Items, [](const IItemBase& item) { return item.ItemName(); });
}

std::string BlueprintEntity::GetNameLocalize() const {
    return JoinResults(ResultItems.Items, [](const IItemBase& item) { return item.NameLocalize(); });
}

std::string BlueprintEntity::GetKeyLocalize() const {
    for (const ItemAmount& row : ResultItems.Items)
        if (const IItemBase* item = Resolve(row)) return "Items_Name/Item_" + std::to_string(item->ID());
    return {};
}

std::string BlueprintEntity::GetDescription() const {
    if (ResultItems.Items.empty()) return {};
    const IItemBase* item = Resolve(ResultItems.Items.front());
    return item ? item->Description() : std::string();
}

std::string BlueprintEntity::GetHintLocalize() const {
    if (config_->HintLocalize.empty()) {
        platform::Log::Exception(platform::ArgumentError("Empty GetHintLocalize " + std::to_string(BlueprintId)));
        return config_->Hint;
    }
    std::string text;
    if (platform::LocalizationManager::TryGetTranslation("Building_Popup/" + config_->HintLocalize, text)) return text;
    return config_->Hint;
}

} // namespace game
