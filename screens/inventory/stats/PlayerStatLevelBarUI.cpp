/*
 * Supplies the level-based numbers that the base class draws: Bar for direct repaints,
 * AnimationTarget for animated ones, and Progress for the percent label. All of them derive from
 * the two requirement lookups.
 */
#include "screens/inventory/stats/PlayerStatLevelBarUI.h"

#include <cmath>

#include "game/items/stats/Stat.h"
#include "game/items/stats/StatDefinition.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"
#include "platform/ui/widgets/Text.h"

namespace game::inventory {

float PlayerStatLevelBarUI::CurrentRequirement(const Stat& stat) {
    const StatLevel* level = stat.currentLevel();
    return level ? level->experienceRequired : 0.0f;
}

// With three levels, index 1 gives the requirement of level entry 2; index 2 has no successor and
// falls back to the last entry, so the span there is 0.
float PlayerStatLevelBarUI::NextRequirement(const Stat& stat) {
    const std::vector<StatLevel>& levels = stat.definition().Levels;
    const std::int64_t next = static_cast<std::int64_t>(stat.currentLevelIndex()) + 1;
    if (next >= 0 && next < static_cast<std::int64_t>(levels.size())) return levels[static_cast<std::size_t>(next)].experienceRequired;
    return levels.empty() ? 0.0f : levels.back().experienceRequired;
}

// With requirements 100 and 300 and an experience of 150, this is 50 / 200 = 0.25.
float PlayerStatLevelBarUI::Progress(const Stat& stat) {
    const float span = NextRequirement(stat) - CurrentRequirement(stat);
    if (span == 0.0f) return 0.0f;
    return std::fabs(CurrentRequirement(stat) - stat.currentExperience()) / span;
}

std::pair<float, float> PlayerStatLevelBarUI::Bar(const Stat& stat) const {
    return {stat.currentExperience(), NextRequirement(stat)};
}

std::pair<float, float> PlayerStatLevelBarUI::AnimationTarget(const Stat& stat) const {
    return {std::fabs(CurrentRequirement(stat) - stat.currentExperience()), NextRequirement(stat) - CurrentRequirement(stat)};
}

void PlayerStatLevelBarUI::RepaintLabels(const Stat& stat) {
    PlayerStatBarUI::RepaintLabels(stat);
    platform::Text* label = percentText.Get();
    // A stat without a current level leaves the percent label untouched.
    if (!label || !stat.currentLevel()) return;
    try {
        label->SetText(platform::Format(percentFormat, Progress(stat)));
    } catch (const platform::FormatError& error) {
        platform::Log::Error(error.what(), this);
    }
}

}  // namespace game::inventory
