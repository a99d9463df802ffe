/*
 * Fills one row of the level list from an upgrade blueprint and the workbench's current level.
 * Initialize reads the first result once and uses it for both the reward text and the icon, while
 * FormatSpeedUp supplies the text for levels that change the speed.
 */
#include "screens/crafting/workbench/WorkbenchUpgradeLevelTab.h"

#include <cmath>
#include <string>

#include "game/crafting/BlueprintEntity.h"
#include "game/items/IItemBase.h"
#include "platform/runtime/Log.h"
#include "screens/crafting/workbench/WorkbenchTimeText.h"

namespace game {

std::string WorkbenchUpgradeLevelTab::FormatSpeedUp(float speedFactor) {
    // In double, so that 1.2f gives 20 and not 19.99...
    const double percent = static_cast<double>(speedFactor) * 100.0 - 100.0;
    // Rounding to three decimals comes before the cut: 1.15f is stored slightly below 1.15, so
    // percent is 14.999998, which rounds to 15.0 and gives 15 where a plain cut would give 14. A
    // true fraction is still dropped: 25.6 gives 25.
    const auto rounded = static_cast<long long>(std::trunc(std::round(percent * 1000.0) / 1000.0));
    return WorkbenchTerm(kSpeedUpTerm, std::to_string(rounded));
}

void WorkbenchUpgradeLevelTab::Initialize(const BlueprintEntity& currentBlueprint, int currentLevel) {
    const auto& config = currentBlueprint.Config();
    if (platform::Text* text = levelText.Get())
        text->SetText(WorkbenchTerm(kLevelTerm, std::to_string(config.WorkbenchLevel)));
    const IItemBase* first = nullptr;
    if (!currentBlueprint.ResultItems.Items.empty()) {
        try {
            first = &currentBlueprint.ResultItems.Items.front().item();
        } catch (const std::exception& error) {
            platform::Log::Exception(error, this);
        }
    }
    // A speed factor other than 1 takes precedence over the result's name, but the icon below is
    // still the result's.
    if (platform::Text* text = rewardText.Get())
        text->SetText(config.WorkbenchSpeedFactor != 1.0f ? FormatSpeedUp(config.WorkbenchSpeedFactor)
                      : first                              ? first->NameLocalize()
                                                           : std::string());
    if (platform::Image* icon = iconImage.Get()) {
        icon->sprite = first ? const_cast<platform::Sprite*>(first->ItemIcon()) : nullptr;
        icon->GetGameObject().SetActive(icon->sprite != nullptr);  // no white square for an item without an icon
    }
    // Reaching the level is enough: the row of level 2 counts as reached at workbench level 2.
    const bool reached = currentLevel >= config.WorkbenchLevel;
    for (const auto& ref : reachedObjects)
        if (platform::GameObject* object = ref.Get()) object->SetActive(reached);
    for (const auto& ref : notReachedObjects)
        if (platform::GameObject* object = ref.Get()) object->SetActive(!reached);
}

} // namespace game
