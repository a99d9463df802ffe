/*
 * Fills the header's three texts from the workbench's save record and the current category,
 * passing over a text the scene left unset.
 */
#include "screens/crafting/workbench/WorkbenchHeaderView.h"

#include "game/crafting/CraftingCategoryEntity.h"
#include "game/crafting/WorkbenchSaveData.h"
#include "screens/crafting/workbench/WorkbenchTimeText.h"

namespace game {

int WorkbenchHeaderView::SpeedBonusPercent(float speedFactor) {
    // Stored, so that the product is rounded to float before the subtraction (no fused multiply-add).
    volatile float scaled = speedFactor * 100.0f;
    // The cast drops the fraction. A factor of 1.5 gives 150 - 100 = 50, and one below 1 gives a
    // negative number: 0.5 gives -50.
    return static_cast<int>(scaled - 100.0f);
}

void WorkbenchHeaderView::Refresh(const WorkbenchSaveData& saveData, const ICraftingCategory* currentCategory) {
    if (platform::Text* name = categoryNameText.Get()) name->SetText(currentCategory ? currentCategory->NameLocalize() : "");
    if (platform::Text* level = levelText.Get())
        level->SetText(WorkbenchTerm(kLevelTerm, std::to_string(saveData.WorkbenchLevel)));
    if (platform::Text* speed = speedText.Get())
        speed->SetText(saveData.WorkbenchSpeedFactor == 1.0f
                           ? std::string()
                           : WorkbenchTerm(kSpeedTerm, std::to_string(SpeedBonusPercent(saveData.WorkbenchSpeedFactor))));
}

} // namespace game
