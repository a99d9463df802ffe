/*
 * Looks up an item's effect row when its tab is chosen and raises the split keys through one
 * event, which also serves to hide the window.
 */
#include "game/items/description/ItemDescriptorStatsAndEffectsController.h"

#include "game/items/IItemBase.h"

namespace game {

// For "a;;b" the cuts fall at 1 and 2 and give "a", "" and "b"; "a;" gives "a" and "".
std::vector<std::string> ItemDescriptorStatsAndEffectsController::SplitKeys(const std::string& keys) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at = keys.find(';'); at != std::string::npos; at = keys.find(';', start)) {
        parts.push_back(keys.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(keys.substr(start));
    return parts;
}

void ItemDescriptorStatsAndEffectsController::ShowTab(const IItemBase* definition, const std::string& chosenTabId) {
    if (chosenTabId != kTabId || !definition) {
        OnShowWindow.Invoke(nullptr, std::nullopt);
        return;
    }
    std::optional<std::vector<std::string>> keys;
    if (const ItemDescriptorStatsAndEffectsModel* model = GetModel())
        for (const ItemDescriptorEffectConfig& row : model->Rows())
            if (row.ItemId == static_cast<std::int32_t>(definition->ID())) {
                // SplitKeys would turn empty keys into one empty part, so they are left as none.
                if (!row.EffectsKeys.empty()) keys = SplitKeys(row.EffectsKeys);
                break;
            }
    OnShowWindow.Invoke(definition, keys);
}

}  // namespace game
