/*
 * Decides whether a character's stat meets a requirement. CanUse finds the live stat by the
 * definition's category and name, picks the number the kind asks for and passes it to Compare,
 * which is virtual so that a derived class can change the test.
 */
#include "game/items/stats/StatRequirement.h"

#include "game/items/stats/Stat.h"
#include "game/items/stats/StatDefinition.h"
#include "game/items/stats/StatsCollection.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Numeric.h"

namespace game {

bool StatRequirement::CanUse(const ICharacterStats& character) const {
    // A missing definition or stat fails every filter, NotEqual included, because Compare is not
    // reached.
    if (!stat) return false;
    const Stat* found = character.Stats().Get(stat->Category, stat->StatName);
    if (!found) return false;
    float value = 0.0f;
    switch (statRequirementKind) {
        case StatRequirementKind::CurrentValue: value = found->currentValue(); break;
        // Levels are required as counted from 1: a stat at index 2 is compared as 3.
        case StatRequirementKind::Level: value = static_cast<float>(found->currentLevelIndex() + 1); break;
        default: throw platform::ArgumentError("statRequirementKind is out of range");
    }
    return Compare(value, statValue, filterType);
}

bool StatRequirement::Compare(float value, float required, StatRequirementFilter filter) const {
    switch (filter) {
        case StatRequirementFilter::Equal: return platform::Approximately(value, required);
        case StatRequirementFilter::NotEqual: return !platform::Approximately(value, required);
        case StatRequirementFilter::GreaterThanOrEqual: return value >= required;
        case StatRequirementFilter::LessThanOrEqual: return value <= required;
    }
    return false;
}

}  // namespace game
