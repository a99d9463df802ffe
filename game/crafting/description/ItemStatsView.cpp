/*
 * Fills a stats panel with the stats that an item's definition marks for display. Show gathers
 * them first, hides the container when there are none, and otherwise swaps the old rows for fresh
 * copies of the row template. It then deals copies of the cell template over those rows, and each
 * cell sets its own icon and text.
 */
#include "game/crafting/description/ItemStatsView.h"

#include <vector>

#include "game/items/IItemBase.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/stats/StatDecorator.h"
#include "game/items/stats/StatDefinition.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

namespace game {

void ItemStatCellView::Initialize(const std::string& iconPath, const std::string& value) {
    if (platform::Image* icon = image.Get())
        icon->sprite = iconPath.empty() ? nullptr : platform::Resources::Load<platform::Sprite>(iconPath);
    if (platform::Text* label = text.Get()) label->SetText(value);
}

void ItemStatsView::Show(const IItemBase& definition, const InventoryItemBase* item) {
    platform::RectTransform* box = container.Get();
    if (!box) return;
    std::vector<const StatDecorator*> shown;
    for (const StatDecorator& stat : definition.ItemStats())
        if (stat.StatDefinition && stat.StatDefinition->ShowInUI) shown.push_back(&stat);
    if (shown.empty()) {
        box->GetGameObject().SetActive(false);
        return;
    }
    box->GetGameObject().SetActive(true);
    // Old rows leave the container at once; their objects go at the frame's end.
    platform::Transform& rowsParent = box->GetTransform();
    while (rowsParent.ChildCount() > 0) {
        platform::GameObject& old = rowsParent.GetChild(rowsParent.ChildCount() - 1)->GetGameObject();
        old.GetTransform().SetParent(nullptr, false);
        old.SetActive(false);
        platform::Destroy(old);
    }
    const platform::GameObject* rowOriginal = rowTemplate.Get();
    const ItemStatCellView* cellOriginal = cellTemplate.Get();
    // The old rows are already gone at this point, so a missing template leaves the container
    // active but empty.
    if (!rowOriginal || !cellOriginal) return;
    const int perRow = statsPerRow < 1 ? 1 : statsPerRow;
    // With 3 per row, 3 stats give 3 / 4 + 1 = 1 row and 4 stats give 4 / 4 + 1 = 2, holding stats
    // 0 and 2, then 1 and 3. The result is at least 1, so the modulo below never divides by zero.
    const int rowCount = static_cast<int>(shown.size()) / (perRow + 1) + 1;
    std::vector<platform::GameObject*> rows;
    for (int r = 0; r < rowCount; ++r) {
        platform::GameObject& row = platform::Instantiate(*rowOriginal, &rowsParent);
        row.SetActive(true);
        rows.push_back(&row);
    }
    for (std::size_t j = 0; j < shown.size(); ++j) {
        const StatDecorator& stat = *shown[j];
        std::string value = stat.value;
        // CurrentDurability is subtracted, so it counts wear: a maximum of 100 with 30 worn and a
        // stat value of "100" reads "70/100", and "100/100" without an item.
        if (stat.StatDefinition->StatName == kDurability)
            value = item ? std::to_string(item->MaxDurability() - item->CurrentDurability) + "/" + stat.value
                         : stat.value + "/" + stat.value;
        ItemStatCellView& cell = platform::Instantiate(*cellOriginal, &rows[j % rows.size()]->GetTransform());
        cell.GetGameObject().SetActive(true);
        cell.Initialize(stat.StatDefinition->Icon, value);
    }
}

}  // namespace game
