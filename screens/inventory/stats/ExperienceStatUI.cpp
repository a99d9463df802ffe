/*
 * Fills one row of the stats window from a stat: name, bar and icon. Repaint picks what the bar
 * measures, in the order levels, player experience, plain value, and then settles which of name
 * and icon stay visible. ResetStateForPool hides both again and empties the bar, so a reused row
 * shows nothing of its last stat.
 */
#include "screens/inventory/stats/ExperienceStatUI.h"

#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerExperienceController.h"
#include "game/items/stats/Stat.h"
#include "game/items/stats/StatDefinition.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

namespace game::inventory {
namespace {

// SetActive is called only on a real change of state; a missing component is ignored.
void Show(platform::Component* component, bool on) {
    if (component && component->GetGameObject().ActiveSelf() != on) component->GetGameObject().SetActive(on);
}

}  // namespace

ExperienceStatUI::ExperienceStatUI() {
    playerLevel = []() -> std::optional<std::int32_t> {
        GameManager* manager = GameManager::Instance();
        auto* experience = manager ? manager->GetSection<GameManagerExperienceController>() : nullptr;
        if (!experience) return std::nullopt;
        return experience->Level();
    };
}

void ExperienceStatUI::Repaint(Stat& stat, bool isAnimation) {
    stat_ = &stat;
    const StatDefinition& definition = stat.definition();
    if (platform::Text* name = statName.Get()) {
        name->SetText(definition.StatNameLocalize());
        name->SetColor(definition.ColorValue());
        Show(name, true);
    }
    // At player level 5 the experience bar's maximum is 5 x 80 - 20 = 380. Without a level the
    // stat's own maximum is used.
    const std::optional<std::int32_t> level =
        definition.StatName == kExperienceStatName && playerLevel ? playerLevel() : std::nullopt;
    // The level index counts from 0, so index 2 of 10 levels shows as 3 of 10.
    if (showLevels)
        valueBar.Repaint(static_cast<float>(stat.currentLevelIndex() + 1), static_cast<float>(definition.Levels.size()));
    else if (level)
        valueBar.Repaint(stat.currentValue(), ExperienceMaximum(*level));
    else
        valueBar.Repaint(stat.currentValue(), stat.currentMaxValue());
    // Without a format the bar's text is the value alone, its fraction cut off: 57.9 gives "57".
    if (valueBar.format.empty()) valueBar.SetText(std::to_string(static_cast<std::int64_t>(stat.currentValue())), isAnimation);
    if (platform::Image* image = icon.Get()) {
        image->sprite = definition.Icon.empty() ? nullptr : platform::Resources::Load<platform::Sprite>(definition.Icon);
        image->SetColor(definition.ColorValue());
        Show(image, true);
        if (!image->sprite)
            Show(image, false);
        else if (hideNameWhenIcon)
            Show(statName.Get(), false);
    }
}

void ExperienceStatUI::ResetStateForPool() {
    Show(statName.Get(), false);
    valueBar.Repaint(0, 1);
    Show(icon.Get(), false);
}

}  // namespace game::inventory
