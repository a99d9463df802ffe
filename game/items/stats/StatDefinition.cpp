/*
 * Builds the translation term for a stat's name and turns its list of channels into a colour.
 */
#include "game/items/stats/StatDefinition.h"

#include "platform/localization/LocalizationManager.h"

namespace game {

std::string StatDefinition::StatNameLocalize() const {
    return platform::LocalizationManager::GetTranslation("StatsDefinition/Stat_" + StatName);
}

platform::Color StatDefinition::ColorValue() const {
    // Guards the four index reads below.
    if (Color.size() != 4) return {1, 1, 1, 1};
    return {Color[0], Color[1], Color[2], Color[3]};
}

}  // namespace game
